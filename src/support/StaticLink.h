#pragma once

#include "framework/Gdi.h"
#include "framework/Wnd.h"

/// Hands a web address or a path to the shell. The result is ShellExecute's, above 32 for a success; it is
/// 0 for an empty link.
INT_PTR OpenLink(const std::string& link);

/// A static text that looks and acts like a hyperlink.
class CStaticLink : public CStatic {
public:
    enum class Lifetime {
        Owned,
        DeleteOnDestroy ///< made with `new`; it goes with its window
    };

    /// Without a link, the first click takes the control's text for it.
    explicit CStaticLink(const char* link = nullptr, Lifetime lifetime = Lifetime::Owned)
        : link_(link ? link : ""), lifetime_(lifetime)
    {}

    /// A control that outlives the object gets its own font back before the underlined one is deleted.
    ~CStaticLink() override;

    void SetLink(std::string link) noexcept { link_ = std::move(link); }

private:
    static constexpr COLORREF kUnvisitedColor = RGB(0, 0, 255);
    static constexpr COLORREF kVisitedColor = RGB(128, 0, 128);

    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    HBRUSH CtlColor(HDC dc) override;
    void PostNcDestroy() override;

    LRESULT OnNcHitTest();
    LRESULT OnLButtonDown();
    LRESULT OnSetCursor();

    std::string link_;
    COLORREF color_ = kUnvisitedColor;
    /// The control's font before it was given the underlined one; null for the system's.
    HFONT ownFont_ = nullptr;
    CFont underlineFont_;
    Lifetime lifetime_;
};
