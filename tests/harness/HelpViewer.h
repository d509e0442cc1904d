#pragma once

#include "framework/Handles.h"

#include <memory>
#include <string>

/// While it lives, the help of a watched module opens the real viewer on the built help file, beside taking
/// its notes. The test's prefix has no HTML engine, so the viewer shows its contents and an empty page; what
/// it would show is the page that it reads from the help file.
class HelpViewer : NonCopyable {
public:
    HelpViewer();
    /// Closes every viewer, so that the next test begins without one.
    ~HelpViewer();

    /// The window that the viewer answered the last topic with, if it is one that the user can see; else
    /// null.
    [[nodiscard]] HWND Window() const;
    /// The name of the page that a viewer has read last, such as "Willkommen.htm".
    [[nodiscard]] std::string Topic() const;

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
};
