#pragma once

#include "components/Segments.h"
#include "framework/Dialog.h"

/// "Kontodaten": edits one account. OK writes to its HIUPD segment; to store that is the caller's business.
class CEditAccount : public CDialog {
public:
    explicit CEditAccount(HWND parent = nullptr);

    /// IDOK or IDCANCEL.
    [[nodiscard]] int DoModalForSegment(qor::Segment account);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnHelpTopic() override;

    void UpdateCurrencyEdit();
    void UpdateOkButton();
    [[nodiscard]] bool AreFilled(Ids edits) const;

    qor::Segment account_;
};
