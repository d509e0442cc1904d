#pragma once

#include "components/Segments.h"
#include "framework/Dialog.h"

#include <span>
#include <utility>
#include <vector>

struct UpdField;

/// "Kontodaten": edits one account. OK writes to its HIUPD segment; to store that is the caller's business.
/// An OK that fails puts back what it wrote, so that Cancel leaves the account as it was.
class CEditAccount : public CDialog {
public:
    explicit CEditAccount(HWND parent = nullptr);

    /// IDOK or IDCANCEL.
    [[nodiscard]] int DoModalForSegment(qor::Segment account);

private:
    struct FieldText {
        const UpdField* field;
        std::string text;
    };

    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnHelpTopic() override;

    void UpdateCurrencyEdit();
    void UpdateOkButton();
    [[nodiscard]] bool AreFilled(Ids edits) const;

    [[nodiscard]] std::string Load(const UpdField& field);
    void Write(std::span<const FieldText> entries) const;
    void PutBack(std::span<const FieldText> written) const;

    qor::Segment account_;
    /// The fields that OK writes, as they were read, as far as they could be.
    std::vector<std::pair<const UpdField*, Variant>> loaded_;
};
