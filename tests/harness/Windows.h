// Looking at windows from the outside.
#pragma once

#include "framework/Win32.h"

#include <string>
#include <vector>

[[nodiscard]] std::string ClassOf(HWND window);
[[nodiscard]] std::vector<HWND> DescendantsOf(HWND window);

/// Dialogs, sheets and message boxes.
[[nodiscard]] std::vector<HWND> VisibleDialogsOf(DWORD thread);

/// The caption and every visible text. It sends no messages, so it works on a thread that hangs.
[[nodiscard]] std::string DescribeWindow(HWND window);

void SaveScreenshot(HWND window, const std::wstring& bitmapPath);
