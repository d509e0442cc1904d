/*
 * Creates the dialogs of two built modules and measures their controls for clipped text, overlaps
 * and parts outside the window. TemplatesOf lists the templates, DefectsOf takes a Control
 * snapshot of each direct child and compares them all, and the test expects an empty list of
 * complaints. A template that is a property page is measured twice, alone and inside a sheet,
 * because the sheet may give it another size.
 */
#include "framework/Gdi.h"
#include "framework/Text.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Windows.h"

namespace {

struct Control {
    explicit Control(HWND control)
        : window(control),
          id(GetDlgCtrlID(control)),
          kind(ClassOf(control)),
          style(GetWindowLongA(control, GWL_STYLE)),
          text(GetWindowTextLengthA(control), '\0')
    {
        // The text was sized without its terminator, so the count is one more; the extra zero
        // falls on the one the string keeps behind its end.
        GetWindowTextA(window, text.data(), static_cast<int>(text.size() + 1));
        GetWindowRect(window, &frame);
        // Turns screen coordinates into those of the parent's client area, where they can be
        // compared with the dialog's client rectangle and with each other.
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&frame), 2);
    }

    [[nodiscard]] bool IsButton(std::initializer_list<LONG> types) const
    {
        // The types are numbers, not flags, so they are compared whole: BS_AUTOCHECKBOX (3) shares
        // bits with BS_GROUPBOX (7).
        return kind == "Button" && std::count(types.begin(), types.end(), style & BS_TYPEMASK);
    }

    [[nodiscard]] bool IsLabel() const
    {
        // SS_LEFT, SS_CENTER and SS_RIGHT are 0 to 2; icons, frames and the like lie above and are
        // left out, except for the label that does not wrap.
        const LONG type = style & SS_TYPEMASK;
        return kind == "Static" && (type <= SS_RIGHT || type == SS_LEFTNOWORDWRAP);
    }

    /// Group boxes and frames are there to have others inside.
    [[nodiscard]] bool IsFrame() const
    {
        return IsButton({BS_GROUPBOX}) || (kind == "Static" && (style & SS_TYPEMASK) == SS_ETCHEDFRAME);
    }

    [[nodiscard]] std::string Name() const
    {
        // Gives, for instance, Button 1 "OK", with long texts cut after 30 characters.
        return Format("%s %d \"%.30s\"", kind.c_str(), id, text.c_str());
    }

    HWND window;
    int id;
    std::string kind;
    LONG style;
    std::string text;
    RECT frame{};
};

// Shared edges count as inside, so a rectangle encloses itself.
bool Encloses(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Lets Windows compute the rectangle the text needs and checks it against the room there is.
// Controls other than labels and buttons pass unmeasured.
bool TextFits(const Control& control)
{
    if (control.text.empty() || (!control.IsLabel() && control.kind != "Button"))
        return true;

    RECT room{};
    GetClientRect(control.window, &room);
    // Only the width is reduced: a push button 50 wide leaves 44 for its text, a check box 33.
    if (control.kind == "Button")
        room.right -=
            control.IsButton({BS_PUSHBUTTON, BS_DEFPUSHBUTTON}) ? 6 : 17; // its border, or its box and gap

    // Labels wrap unless told not to, buttons only if told to.
    const bool wraps = control.IsLabel() ? (control.style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP
                                         : (control.style & BS_MULTILINE) != 0;
    // Elsewhere an ampersand marks the access key and takes no room of its own, so it must not be
    // measured as a character.
    const bool plain = control.IsLabel() && (control.style & SS_NOPREFIX);
    const CClientDC dc(control.window);
    // A fresh device context has the system font, which would give wrong sizes.
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control.window, WM_GETFONT, 0, 0)));
    // The calculation starts from the room: wrapped text keeps the width and grows downwards, a
    // single line grows to the right. Either way it ends up outside the room if it does not fit.
    RECT needed = room;
    DrawTextA(dc, control.text.c_str(), -1, &needed,
              DT_CALCRECT | (wraps ? DT_WORDBREAK : 0) | (plain ? DT_NOPREFIX : 0));
    return Encloses(room, needed);
}

// Goes by the style bit, not by IsWindowVisible, which would be false for all children of a dialog
// in a hidden host. Two controls that both start hidden are still compared.
bool Collide(const Control& one, const Control& other)
{
    // A control that starts hidden is there to take the place of others.
    if ((one.style ^ other.style) & WS_VISIBLE)
        return false;

    RECT shared{};
    // Touching edges share no area and are allowed. A frame may hold a control completely but not
    // cut through it: a group box from 0 to 100 and a control from 90 to 110 collide.
    return IntersectRect(&shared, &one.frame, &other.frame) &&
           !(one.IsFrame() && Encloses(one.frame, other.frame)) &&
           !(other.IsFrame() && Encloses(other.frame, one.frame));
}

std::vector<std::string> DefectsOf(HWND dialog)
{
    std::vector<Control> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.emplace_back(child);

    RECT client{};
    GetClientRect(dialog, &client);
    std::vector<std::string> defects;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        if (!Encloses(client, control->frame))
            defects.push_back(control->Name() + " sticks out");
        if (!TextFits(*control))
            defects.push_back(control->Name() + " is clipped");
        // Stops at the control itself, so each pair is compared once and no control with itself.
        for (auto other = controls.begin(); other != control; ++other) {
            if (Collide(*control, *other))
                defects.push_back(control->Name() + " overlaps " + other->Name());
        }
    }
    return defects;
}

// A numbered resource comes with its number in the pointer itself, so the value can be kept after
// the callback has returned.
std::vector<const char*> TemplatesOf(HMODULE module)
{
    std::vector<const char*> names;
    // Captures nothing, as only then does it convert to a plain callback; the vector travels
    // through the last parameter instead.
    const auto collect = [](HMODULE, const char*, char* name, LONG_PTR found) {
        reinterpret_cast<decltype(names)*>(found)->push_back(name);
        return TRUE;
    };
    EnumResourceNamesA(module, RT_DIALOG, collect, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

/// A page is laid out in its own font but sized by its sheet in the sheet's font, so a page whose font is
/// wider than the sheet's loses its right edge there though it fits on its own.
HWND ShowInSheet(HMODULE module, const char* name)
{
    PROPSHEETPAGEA page{.dwSize = sizeof page, .dwFlags = PSP_DEFAULT, .hInstance = module};
    page.pszTemplate = name;
    // Returning FALSE leaves all messages to the default handling, so the page shows just what its
    // template says.
    page.pfnDlgProc = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; };
    HPROPSHEETPAGE pages[] = {CreatePropertySheetPageA(&page)};
    // PSH_MODELESS makes the call return the sheet's window at once instead of waiting for the
    // user.
    PROPSHEETHEADERA header{.dwSize = sizeof header, .dwFlags = PSH_MODELESS, .nPages = 1};
    header.phpage = pages;
    return reinterpret_cast<HWND>(PropertySheetA(&header));
}

bool IsPage(HMODULE module, const char* name)
{
    HRSRC found = FindResourceA(module, name, RT_DIALOG);
    // The second word tells the two layouts apart. In an extended template two words and two
    // double words, the help id and the extended style, come before the style, which puts it at
    // word 6.
    const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
    // An extended template has its style behind the version, the signature and the help id.
    const DWORD style = words[1] == 0xFFFF ? *reinterpret_cast<const DWORD*>(words + 6)
                                           : *reinterpret_cast<const DWORD*>(words);
    // A page is a child of its sheet, whereas a dialog of its own is not a child.
    return (style & WS_CHILD) != 0;
}

TEST(Templates, EveryTextFitsAndNoControlSticksOutOrCoversAnother)
{
    // A template with WS_CHILD cannot be created without a parent, so all dialogs get this hidden
    // one.
    HWND host =
        CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1000, 1000, nullptr, nullptr, nullptr, nullptr);
    for (const char* file : {"TVQORCPL.CPL", "TVQOR.DLL"}) {
        // Loaded as data, the module gives its resources without any of its code running. It has
        // to outlive the dialogs made from it.
        const UniqueModule module(LoadLibraryExA(BuiltFile(file).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        const std::vector<const char*> templates = TemplatesOf(module.get());
        // Without this, a module in which no template was found would pass with nothing checked.
        EXPECT_THAT(templates, Not(IsEmpty())) << file;

        for (const char* name : templates) {
            SCOPED_TRACE(Format("template %d of %s", LOWORD(name), file));
            HWND dialog = CreateDialogParamA(module.get(), name, host, nullptr, 0);
            ASSERT_TRUE(dialog);
            EXPECT_THAT(DefectsOf(dialog), IsEmpty());
            DestroyWindow(dialog);

            if (IsPage(module.get(), name)) {
                HWND sheet = ShowInSheet(module.get(), name);
                ASSERT_TRUE(sheet);
                // Measures the page within the sheet, not the sheet with its own buttons.
                EXPECT_THAT(DefectsOf(PropSheet_GetCurrentPageHwnd(sheet)), IsEmpty()) << "in a sheet";
                DestroyWindow(sheet);
            }
        }
    }
    DestroyWindow(host);
}

} // namespace
