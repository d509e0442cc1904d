#pragma once

#include "framework/Wnd.h"

class CPropertySheet;

/// A wizard page is known by the id of its template.
using PageId = int;
inline constexpr PageId kStay = -1;
/// The neighbour in the sheet's order of pages.
inline constexpr PageId kInOrder = 0;

enum class HelpButton { Disabled, Enabled };

/// A page of a tabbed sheet or of a wizard. Its window is made when it is first shown.
class CPropertyPage : public CWnd {
public:
    [[nodiscard]] PageId Id() const noexcept { return id_; }

protected:
    explicit CPropertyPage(PageId templateId, HelpButton help = HelpButton::Disabled) noexcept
        : id_(templateId), help_(help)
    {}

    [[nodiscard]] CPropertySheet& Sheet() const noexcept { return *sheet_; }

    /// Ends the whole sheet.
    void EndDialog(int result) noexcept;

    virtual void OnInitDialog() {}
    /// False skips the page, in the direction of travel.
    virtual bool OnSetActive() { return true; }
    /// False keeps the user on the page, and refuses the sheet's OK.
    virtual bool OnKillActive() { return true; }
    /// The sheet's OK, for every page that has been shown. It cannot keep the sheet open.
    virtual void OnOK() {}
    /// False refuses Cancel.
    virtual bool OnQueryCancel() { return true; }
    /// F1 or the sheet's Help button.
    virtual void OnHelpTopic() {}

    virtual PageId OnWizardBack() { return kInOrder; }
    virtual PageId OnWizardNext() { return kInOrder; }
    /// False keeps the wizard open.
    virtual bool OnWizardFinish() { return true; }

    Reply WindowProc(const Message& message) override;

private:
    friend class CPropertySheet;

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    [[nodiscard]] PROPSHEETPAGEA Describe();
    Reply OnSheetNotification(UINT code);

    PageId id_;
    HelpButton help_;
    CPropertySheet* sheet_ = nullptr;
};
