// A home-banking program that ships the applet can brand it: under a name of its own, it keeps pictures
// and copyright texts in the registry.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kProductKey = R"(SOFTWARE\Tallisvane\TVQOR)";

/// Empty, or the subkey of kProductKey that the values come from. It holds until the module is unloaded.
[[nodiscard]] const std::string& CustomizationName();

/// Takes the name that a calling program passed, if it passed one. When that leaves no name in force, the
/// registry's "CustomizeUI" gives it.
void ChooseCustomizationName(const char* passedByCaller);

/// The user's value, or else the machine's, or else the default.
[[nodiscard]] std::string GetCustomizationValue(const char* name, std::string_view defaultText = {});

/// The same for a value of kProductKey itself, which no customisation replaces.
[[nodiscard]] std::string GetProductValue(const char* name);

[[nodiscard]] std::string GetCustomizeUI();
[[nodiscard]] std::string GetCopyright1();
[[nodiscard]] std::string GetCopyright2();
[[nodiscard]] std::string GetCopyrightLink();
[[nodiscard]] std::string GetCopyrightLinkText();

/// Despite its name, any text in "ShowCopyright" hides the maker's line.
[[nodiscard]] bool IsCopyrightShown();
