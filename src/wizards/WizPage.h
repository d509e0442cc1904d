#pragma once

#include "customization/HelpTopics.h"
#include "framework/PropertySheet.h"
#include "support/ErrorBox.h"
#include "support/StaticImageCtrl.h"

#include <functional>
#include <string_view>

/// The header flags of all three wizards.
inline constexpr DWORD kWizardFlags = PSH_WIZARD | PSH_HASHELP;

/// A page of any of the wizards: it has the header picture and a help topic, and knows the usual ways to
/// deal with an entry that is refused and with a component that fails.
class CWizPage : public CPropertyPage {
public:
    /// Answers whether Cancel may close the wizard.
    using CancelCallback = std::function<bool(CPropertySheet&, CWizPage&)>;

    void SetCancelCallback(CancelCallback callback) { cancelCallback_ = std::move(callback); }

protected:
    CWizPage(PageId templateId, std::string_view helpTopic, HelpButton help = HelpButton::Enabled);

    void OnInitDialog() override;
    bool OnQueryCancel() override;
    void OnHelpTopic() override;

    void SetWizardButtons(WizardButtons buttons) { Sheet().SetWizardButtons(buttons); }
    /// Back, and Next too once the page is complete.
    void OfferBackAndNextIf(bool complete);
    /// No Back, and Next once the page is complete.
    void OfferNextIf(bool complete);

    /// Says why, and stays on the page.
    [[nodiscard]] static PageId Refuse(UINT stringId, UINT icon = MB_ICONEXCLAMATION);

    /// Runs a step that gives the next page. A component's failure is shown, and the page stays.
    [[nodiscard]] static PageId StayOnError(auto&& step)
    {
        PageId next = kStay;
        ReportComErrors([&] { next = step(); });
        return next;
    }

    /// Runs a step that gives the next page, or whether to show this one; giving nothing means to show it.
    /// A component's failure is shown, and ends the wizard as cancelled.
    [[nodiscard]] auto CancelWizardOnError(auto&& step)
    {
        using Result = decltype(step());
        if constexpr (std::is_void_v<Result>) {
            const bool done = ReportComErrors(step);
            if (!done)
                EndDialog(IDCANCEL);
            return done;
        } else {
            Result result = std::is_same_v<Result, bool> ? Result{} : static_cast<Result>(kStay);
            (void)CancelWizardOnError([&] { result = step(); });
            return result;
        }
    }

private:
    std::string_view helpTopic_;
    CStaticImageCtrl header_;
    CancelCallback cancelCallback_;
};
