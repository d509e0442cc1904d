/*
 * Checks a static control that opens a link when it is clicked: its colour, underline, font and
 * cursor, what it opens, and how object and window part. The fixture supplies the canvas, the
 * click and a count of beeps, while the sandbox records what was to be opened. Most results are
 * read from the screen or from that record, so a click is followed by a repaint before anything is
 * compared.
 */
#include "support/StaticLink.h"

#include "framework/Files.h"
#include "tests/harness/Harness.h"
#include "tests/harness/ImportPatch.h"
#include "tests/support/Canvas.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kPurple = RGB(128, 0, 128);
constexpr char kAddress[] = "https://bank.example/";

int beeps = 0;

BOOL WINAPI CountBeep(UINT)
{
    ++beeps;
    return TRUE;
}

struct StaticLink : testing::Test {
    // The counter is global because the replacement for MessageBeep has no fixture to write to, so
    // each test must start it at zero.
    StaticLink() { beeps = 0; }

    void Click(const CWnd& link)
    {
        // The link acts when the button goes down, so no release is sent.
        SendMessageA(link.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        canvas.Repaint();
    }

    /// Blanks leave nothing on the screen but their underline.
    [[nodiscard]] bool IsUnderlinedIn(COLORREF color) const
    {
        // An underline is wide and at most 2 pixels high. A colour that is absent gives an empty
        // extent, whose width of 0 fails the first condition.
        const RECT line = canvas.Extent(color);
        return line.right - line.left > 10 && line.bottom - line.top <= 2;
    }

    const char* blanks = "\xA0\xA0\xA0\xA0\xA0\xA0";
    Canvas canvas;
    ImportPatch beep{"MessageBeep", CountBeep};
};

TEST_F(StaticLink, TakesTheMouseAndTurnsPurpleOnceItsLinkHasOpened)
{
    CStaticLink link("no such file");
    canvas.Add(link, blanks);
    canvas.SetDlgItemFont(GetDlgCtrlID(link.Handle()), DEFAULT_GUI_FONT);
    // A plain static control is transparent to the mouse, and the canvas behind it would be found
    // instead.
    EXPECT_EQ(WindowFromPoint({5, 5}), link.Handle());

    Click(link);
    // A failed opening beeps and leaves the link blue. That the count is still 1 after the second
    // click shows that a successful one is silent.
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(IsUnderlinedIn(kBlue));

    link.SetLink(kAddress);
    Click(link);
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(IsUnderlinedIn(kPurple));
    EXPECT_THAT(TheSandbox().opened, ElementsAre("no such file", kAddress));
}

TEST_F(StaticLink, LeavesAControlThatOutlivesItWithAFontThatStillExists)
{
    HWND control = nullptr;
    {
        CStaticLink link(kAddress);
        canvas.Add(link, blanks);
        control = link.Handle();
        canvas.SetDlgItemFont(GetDlgCtrlID(control), DEFAULT_GUI_FONT);
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_TRUE(IsUnderlinedIn(kBlue));
    }
    // The link object is gone but its window is not. The control must be back on the font it was
    // given, and the handle must still name a font.
    const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    EXPECT_EQ(font, GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
}

TEST_F(StaticLink, WithoutALinkKeepsTheFirstTextThatIsClicked)
{
    CStaticLink link;
    canvas.Add(link);
    // The empty text opens nothing and does not beep. The second text becomes the link for good,
    // so the click on the third opens the second again.
    for (const char* text : {"", kAddress, "https://other.example/"}) {
        link.SetWindowText(text);
        Click(link);
    }
    EXPECT_THAT(TheSandbox().opened, ElementsAre(kAddress, kAddress));
    EXPECT_EQ(beeps, 0);
}

TEST_F(StaticLink, LeavesAPictureItsColours)
{
    CStaticLink link;
    canvas.Add(link, "", SS_BITMAP);
    const CClientDC dc(link.Handle());
    SendMessageA(canvas.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(HDC{dc}),
                 reinterpret_cast<LPARAM>(link.Handle()));
    EXPECT_NE(GetTextColor(dc), kBlue);
}

TEST_F(StaticLink, GoesWithItsWindowWhenAskedTo)
{
    struct Watched : CStaticLink {
        using CStaticLink::CStaticLink;
        // Dies with the object, so a weak pointer can tell that the object is gone without
        // touching its memory.
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    // Must not be deleted here: destroying the window frees the object, and the pointer is invalid
    // from then on.
    auto* link = new Watched(nullptr, CStaticLink::Lifetime::DeleteOnDestroy);
    const std::weak_ptr life = link->life;
    canvas.Add(*link);
    DestroyWindow(link->Handle());
    EXPECT_TRUE(life.expired());
}

std::vector<DWORD> loadFlags;

HMODULE WINAPI LoadAnyModule(const char* path, HANDLE, DWORD flags)
{
    EXPECT_EQ(path, JoinPath(WindowsFolder(), "winhlp32.exe"));
    loadFlags.push_back(flags);
    // Any module that is present will do, since LoadAnyCursor does not look at the one it is
    // given.
    return LoadLibraryA("user32.dll");
}

HCURSOR WINAPI LoadAnyCursor(HINSTANCE, const char* id)
{
    // Goes through LoadCursorW because LoadCursorA is diverted to this function, which would
    // answer IDC_HAND with null.
    return id == MAKEINTRESOURCEA(106) ? LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_HAND))
                                       : nullptr;
}

TEST_F(StaticLink, BorrowsTheHelpViewersHandOnceWithoutRunningIt)
{
    const ImportPatch module("LoadLibraryExA", LoadAnyModule);
    const ImportPatch cursor("LoadCursorA", LoadAnyCursor);
    CStaticLink link;
    canvas.Add(link);
    for (int i = 0; i < 2; ++i) {
        // Clears the cursor so that the second round, too, has to set it. The single entry in
        // loadFlags then shows that the hand was kept from the first.
        SetCursor(nullptr);
        EXPECT_EQ(SendMessageA(link.Handle(), WM_SETCURSOR, 0, HTCLIENT), TRUE);
        EXPECT_NE(GetCursor(), nullptr);
    }
    EXPECT_THAT(loadFlags, ElementsAre(LOAD_LIBRARY_AS_DATAFILE));
}

} // namespace
