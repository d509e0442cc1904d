#pragma once

#include "companions/banks/Session.h"
#include "companions/banks/TanLists.h"

namespace practice {

/// A dialog with one of the two PIN/TAN banks.
class PinTanSession final : public Session {
public:
    PinTanSession(const Bank& bank, Greeting greeting, std::optional<MediumAccess> medium)
        : Session(bank, std::move(greeting), std::move(medium))
    {}

    [[nodiscard]] Answer Open() override;
    [[nodiscard]] Answer RunJob(const Segment& job) override;

private:
    /// The user's record while one job works on it. It is saved only when the job succeeds.
    struct Access {
        Record user;
        TanLists lists{user};

        [[nodiscard]] std::optional<Answer> Spend(const std::string& tan, TanUse use);
    };

    /// The first PIN that a user gives becomes his.
    [[nodiscard]] bool AcceptPin(const std::string& pin) const;
    [[nodiscard]] Answer AnswerTanProcedure() const;

    [[nodiscard]] Answer Carry(const Segment& job, Access& access) const;
    [[nodiscard]] Answer ActivateList(const Segment& job, Access& access) const;
};

} // namespace practice
