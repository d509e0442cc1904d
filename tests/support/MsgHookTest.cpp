/*
 * Checks that several hooks on one window form a chain that hooks can join and leave at run time,
 * and that a palette handler attached in the same way reacts to palette and focus messages. The
 * window and the hooks append to one shared string, so its text shows who handled a message and in
 * which order. The replacements for two system calls write to it as well. It has to be cleared
 * before each message whose trail is examined.
 */
#include "support/MsgHook.h"

#include "support/PalMsgHandler.h"
#include "tests/harness/Harness.h"
#include "tests/harness/ImportPatch.h"
#include "tests/support/Canvas.h"

namespace {

constexpr UINT kOuter = WM_APP;
constexpr UINT kInner = WM_APP + 1;
// Only the window's own handler gives this value, so getting it back from a send shows that the
// hooks passed the message on and returned its answer.
constexpr LRESULT kWindowsAnswer = 42;

/// The hooks and the window that a message has passed, a letter each.
std::string trail;

class Window : public Canvas {
public:
    std::string TrailOf(UINT message)
    {
        trail.clear();
        EXPECT_EQ(Send(message), kWindowsAnswer);
        return trail;
    }

    [[nodiscard]] bool IsHooked() const
    {
        return GetWindowLongPtrA(Handle(), GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(HookWndProc);
    }

private:
    // Returns nothing for other messages, kInner among them, so the nested send of a hook leaves
    // no W in the trail.
    Reply WindowProc(const Message& message) override
    {
        if (message.id != kOuter && message.id != WM_SETFOCUS)
            return std::nullopt;
        trail += 'W';
        return kWindowsAnswer;
    }

    void PostNcDestroy() override { trail += "gone"; }
};

class Hook : public CMsgHook {
public:
    // Attaches at once, so the order in which hooks are declared is the order of the chain.
    Hook(char letter, CWnd& window) : letter_(letter) { HookWindow(&window); }

    using CMsgHook::HookedWindow;

private:
    LRESULT WindowProc(const Message& message) override
    {
        // Also ends the recursion: the kInner sent below comes back to this same method and must
        // not send another.
        if (message.id != kOuter)
            return CMsgHook::WindowProc(message);
        trail += letter_;
        // Default must still know which message it is to pass on.
        SendMessageA(HookedWindow()->Handle(), kInner, 0, 0);
        return Default();
    }

    char letter_;
};

TEST(MsgHook, TheLastAttachedComesFirstAndAnyOneCanLeave)
{
    Window window;
    Hook a('a', window);
    {
        Hook b('b', window);
        Hook c('c', window);
        EXPECT_EQ(window.TrailOf(kOuter), "cbaW");
        // Takes b from the middle of the chain, then a from the end next to the window. The window
        // must stay hooked as long as c remains.
        b.HookWindow(nullptr);
        EXPECT_EQ(window.TrailOf(kOuter), "caW");
        a.HookWindow(nullptr);
        EXPECT_EQ(window.TrailOf(kOuter), "cW");
        EXPECT_TRUE(window.IsHooked());
    }
    // The end of the scope has destroyed c while it was still attached, and b after it had already
    // let go.
    EXPECT_EQ(window.TrailOf(kOuter), "W");
    EXPECT_FALSE(window.IsHooked());
}

TEST(MsgHook, AllLetGoOfAWindowThatIsDestroyed)
{
    Window window;
    const Hook a('a', window);
    const Hook b('b', window);
    HWND handle = window.Handle();
    trail.clear();
    DestroyWindow(handle);

    EXPECT_EQ(trail, "gone");
    EXPECT_EQ(a.HookedWindow(), nullptr);
    EXPECT_EQ(b.HookedWindow(), nullptr);
    EXPECT_EQ(CMsgHookMap::GetHookMap().Lookup(handle), nullptr);
}

// A display with a palette, which the tests' own is not.
bool inBackground = false;
UINT changedColors = 0;

// Keeps the last argument for NoteRealisation, which is given only the device context.
HPALETTE WINAPI NoteSelection(HDC, HPALETTE, BOOL background)
{
    inBackground = background != FALSE;
    return nullptr;
}

UINT WINAPI NoteRealisation(HDC)
{
    trail += inBackground ? "background" : "foreground";
    return changedColors;
}

TEST(PalMsgHandler, RealisesThePaletteAndRepaintsWhenColoursChange)
{
    Window window;
    const CPalette palette(CreateHalftonePalette(CClientDC(nullptr)));
    CPalMsgHandler handler;
    handler.SetPalette(palette);
    handler.HookWindow(&window);
    SetForegroundWindow(window.Handle());
    const ImportPatch select("SelectPalette", NoteSelection);
    const ImportPatch realise("RealizePalette", NoteRealisation);

    // A change made by another window is answered in the background, and only changed colours (5,
    // not 0) cause a repaint. A change made by the window itself is ignored, or it would answer
    // its own realisation. The focus message still reaches the window after the palette is
    // realised, hence the W, but the sender gets 0 and not the window's 42.
    const struct {
        UINT message;
        HWND from;
        UINT changed;
        const char* trail;
        LRESULT result;
        bool repaints;
    } cases[] = {
        {WM_PALETTECHANGED, GetDesktopWindow(), 5, "background", 0, true},
        {WM_PALETTECHANGED, GetDesktopWindow(), 0, "background", 0, false},
        {WM_PALETTECHANGED, window.Handle(), 5, "", 0, false},
        {WM_QUERYNEWPALETTE, nullptr, 0, "foreground", TRUE, false},
        {WM_SETFOCUS, nullptr, 5, "foregroundW", 0, true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(&example - cases);
        // Leaves no update region behind, so one that is found after the message was caused by it.
        window.Repaint();
        trail.clear();
        changedColors = example.changed;
        EXPECT_EQ(SendMessageA(window.Handle(), example.message, reinterpret_cast<WPARAM>(example.from), 0),
                  example.result);
        EXPECT_EQ(trail, example.trail);
        EXPECT_EQ(GetUpdateRect(window.Handle(), nullptr, FALSE) != FALSE, example.repaints);
    }
}

} // namespace
