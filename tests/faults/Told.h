// What the user has been told on a walk of the fault sweep: the pages, the message boxes and the online
// windows that he saw, and what he confirmed on the way.
#pragma once

#include "framework/Resources.h"
#include "res/ids/Online.h"
#include "res/ids/Strings.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/User.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace faults {

/// What the user has been told on a walk.
class Told {
public:
    /// Of the window in front.
    void Look(const User& user);

    [[nodiscard]] bool Saw(int page) const { return pages_.contains(page); }

    /// Whether the page showed this control when the user last saw it.
    [[nodiscard]] bool Saw(int page, int control) const
    {
        return Saw(page) && pages_.at(page).contains(control);
    }

    /// Whether the user has gone on from the bank's keys to his own, with the keys that the medium had or
    /// took there.
    [[nodiscard]] bool WentOnWithBankKeys() const { return wentOnWithBankKeys_; }

    /// The user is about to close the window in front with the least consequence.
    void Dismissing() { dismissing_ = true; }

    /// Whether the user has gone on from the page that showed this hash.
    [[nodiscard]] bool Confirmed(const std::string& hash) const { return confirmedHashes_.contains(hash); }

    /// Whether a page has shown this hash, as that of keys that the medium took from the bank.
    [[nodiscard]] bool Shown(const std::string& hash) const { return shownHashes_.contains(hash); }

    /// Whether an error box or an error line in an online window has told the user that something failed.
    [[nodiscard]] bool ToldOfAFailure() const { return sawAnErrorBox_ || sawAnErrorLine_; }

    /// What each page showed in each of its controls when the user last saw it, by "page/control".
    [[nodiscard]] const std::map<std::string, std::string>& PageTexts() const { return texts_; }

    /// Whether the online window that the user saw last has said that something went wrong. Unless it has,
    /// the application has understood the bank's answer.
    [[nodiscard]] bool SawAnOnlineError() const { return HasAnError(lastLog_); }

    /// Whether an online window for this action has said that something went wrong, after which the
    /// application may not know what the bank did.
    [[nodiscard]] bool SawAnErrorIn(const std::string& action) const
    {
        return std::any_of(online_.begin(), online_.end(), [&](const auto& each) {
            return each.second.action == action && HasAnError(each.second.log);
        });
    }

    /// Whether an online window for this action has ended, as far as its log says, with all done.
    [[nodiscard]] bool SawDone(const std::string& action) const
    {
        return std::any_of(online_.begin(), online_.end(), [&](const auto& each) {
            const OnlineWindow& window = each.second;
            return window.action == action && !HasAnError(window.log) &&
                   std::find(window.log.begin(), window.log.end(), LoadText(IDS_ONLINE_DONE)) !=
                       window.log.end();
        });
    }

    /// In a line of an online window or in another window without pages, such as a message box.
    [[nodiscard]] bool Read(const std::string& text) const
    {
        return std::any_of(read_.begin(), read_.end(),
                           [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
    }

    /// Whether a message box or an online window has told of a failure of a component.
    [[nodiscard]] bool ReadOfAFailure() const { return Read(kPracticeFailure) || Read(kLostAnswer); }

    static inline const std::string kPracticeFailure = "Die Komponente versagt hier zur Probe.";
    static inline const std::string kLostAnswer = "Die Antwort der Komponente ist verloren gegangen.";

private:
    struct OnlineWindow {
        std::string action;
        std::vector<std::string> log;
    };

    static bool HasAnError(const std::vector<std::string>& log)
    {
        return std::any_of(log.begin(), log.end(),
                           [](const std::string& line) { return line.starts_with(kErrorLine); });
    }

    std::map<int, std::set<int>> pages_;
    std::map<std::string, std::string> texts_;
    bool lookedAtTheHash_ = false;
    bool lookedAtTheBankKeys_ = false;
    bool wentOnWithBankKeys_ = false;
    bool dismissing_ = false;
    std::string shownHash_;
    std::set<std::string> confirmedHashes_;
    std::set<std::string> shownHashes_;
    bool sawAnErrorBox_ = false;
    bool sawAnErrorLine_ = false;
    std::map<HWND, OnlineWindow> online_;
    std::set<std::string> read_;
    std::vector<std::string> lastLog_;
};
/// A message box with the error or the warning icon.
[[nodiscard]] bool IsErrorBox(HWND window);

} // namespace faults
