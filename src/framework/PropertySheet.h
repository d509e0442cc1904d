#pragma once

#include "framework/PropertyPage.h"
#include "framework/TopLevelWnd.h"

#include <string>
#include <vector>

enum class WizardButtons : DWORD {
    None = 0,
    Back = PSWIZB_BACK,
    Next = PSWIZB_NEXT,
    BackAndNext = PSWIZB_BACK | PSWIZB_NEXT,
    Finish = PSWIZB_FINISH,
};

/// A tabbed sheet or, with PSH_WIZARD, a wizard. DoModal gives IDOK for OK and Finish, IDCANCEL for
/// Cancel, or what was passed to EndDialog.
class CPropertySheet : public CTopLevelWnd {
public:
    /// `flags` are those of the sheet's header, such as PSH_WIZARD and PSH_HASHELP.
    CPropertySheet(std::string caption, HWND parent, DWORD flags);

    /// Before DoModal. The page must outlive the run.
    void AddPage(CPropertyPage& page);
    [[nodiscard]] int GetPageCount() const noexcept { return static_cast<int>(pages_.size()); }

    /// Before DoModal. An index beyond the pages means the first page.
    void SetStartPage(int index) noexcept { startPage_ = index; }
    [[nodiscard]] int GetPageIndex(PageId id) const noexcept;

    [[nodiscard]] CPropertyPage* GetActivePage() const;

    // Both take effect when the handler at work has returned.
    void SetWizardButtons(WizardButtons buttons);
    void PressNext();

protected:
    /// Unless a sheet has a topic of its own, F1 on its tabs and buttons is meant for the active page.
    void OnHelpTopic() override;
    Reply WindowProc(const Message& message) override;

private:
    friend class CPropertyPage;

    static int CALLBACK SheetCallback(HWND window, UINT event, LPARAM lParam) noexcept;
    void CreateFrame(HWND owner) final;
    bool TranslateDialogMessage(MSG& message) final;
    [[nodiscard]] std::optional<int> OwnResult() const final;

    std::string caption_;
    DWORD flags_;
    std::vector<CPropertyPage*> pages_;
    int startPage_ = 0;
    bool accepted_ = false;
};
