// "PIN-Eingabe" and "TAN-Eingabe": where a component asks for a secret that it was not given.
#pragma once

#include <optional>
#include <string>

namespace practice {

/// `request` is the sentence above the edit. Nothing when the user cancels.
[[nodiscard]] std::optional<std::string> PromptForPin(const std::string& request);

/// The two for those who cannot go on without: cancelling is an Error with the code E_ABORT.
[[nodiscard]] std::string AskForPin(const std::string& request);
[[nodiscard]] std::string AskForTan(const std::string& request);

} // namespace practice
