/*
 * Checks that a picture control shows bitmaps of several colour depths the right way up and cut to
 * its own size, that failed loads leave it alone, and which palette a bitmap gets. Bitmap files
 * are put together in memory, written to the sandbox and loaded from there. What is shown is
 * judged by where a colour appears on the canvas around the control, so the canvas is repainted
 * before it is measured.
 */
#include "support/StaticImageCtrl.h"

#include "res/ids/Pictures.h"
#include "tests/harness/BitmapFile.h"
#include "tests/harness/Harness.h"
#include "tests/support/Canvas.h"

namespace {

using namespace std::string_literals;
using testing::FieldsAre;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Takes a std::string and not a C string because the pixels contain zero bytes.
std::string Repeat(const std::string& bytes, int count)
{
    std::string repeated;
    while (count-- > 0)
        repeated += bytes;
    return repeated;
}

/// Entry n is RGB(n, 0, 255 - n).
std::string BlueToRed()
{
    std::string table;
    // An entry is stored as blue, green, red and a zero byte: entry 0 is FF 00 00 00, pure blue,
    // and entry 255 is 00 00 FF 00, pure red.
    for (int n = 0; n < 256; ++n)
        table += {static_cast<char>(255 - n), 0, static_cast<char>(n), 0};
    return table;
}

TEST(StaticImageCtrl, ShowsBitmapsOfDifferentDepthsUprightAtItsOwnSize)
{
    // Each is 4 x 2: a red row over a blue one.
    const struct {
        // A positive height means that rows are stored from the bottom up, so the first row in the
        // file is the lower, blue one.
        BITMAPINFOHEADER info;
        // With two colours used, the table has 8 bytes and the pixels follow sooner than after 256
        // entries. At 24 bits there is no table, and BI_BITFIELDS puts the masks for red, green
        // and blue in its place.
        std::string table;
        std::string firstRow;
        std::string secondRow;
    } cases[] = {
        {{.biHeight = 2, .biBitCount = 8}, BlueToRed(), "\x00"s, "\xFF"s},
        {{.biHeight = 2, .biBitCount = 8, .biClrUsed = 2}, "\xFF\0\0\0\0\0\xFF\0"s, "\x00"s, "\x01"s},
        {{.biHeight = 2, .biBitCount = 24}, "", "\xFF\0\0"s, "\0\0\xFF"s},
        {{.biHeight = 2, .biBitCount = 32, .biCompression = BI_BITFIELDS},
         "\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0"s,
         "\xFF\0\0\0"s,
         "\0\0\xFF\0"s},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(&example - cases);
        BITMAPINFOHEADER info = example.info;
        info.biWidth = 4;
        // Rows must fill whole groups of four bytes. Four pixels take 4, 12 or 16 bytes here, so
        // no padding is needed.
        const std::string pixels = Repeat(example.firstRow, 4) + Repeat(example.secondRow, 4);

        Canvas canvas;
        CStaticImageCtrl picture;
        canvas.Add(picture);
        ASSERT_TRUE(
            picture.LoadFromFile(TheSandbox().WriteFile("a.bmp", BitmapFile(info, example.table, pixels))));
        canvas.Repaint();
        EXPECT_THAT(canvas.Extent(kRed), FieldsAre(0, 0, 4, 1));
        EXPECT_THAT(canvas.Extent(kBlue), FieldsAre(0, 1, 4, 2));
    }
}

TEST(StaticImageCtrl, CutsOffAPictureThatIsTooLarge)
{
    // Every pixel is index 0, blue, and 120 bytes a row need no padding. The blue area therefore
    // ends where the control cuts it off.
    const std::string file = BitmapFile({.biWidth = 120, .biHeight = 70, .biBitCount = 8}, BlueToRed(),
                                        std::string(size_t{120} * 70, '\0'));
    Canvas canvas;
    CStaticImageCtrl picture;
    canvas.Add(picture);
    ASSERT_TRUE(picture.LoadFromFile(TheSandbox().WriteFile("large.bmp", file)));
    canvas.Repaint();
    EXPECT_THAT(canvas.Extent(kBlue), FieldsAre(0, 0, 100, 50));
}

TEST(StaticImageCtrl, StaysEmptyAndUnhookedUntilALoadSucceeds)
{
    Canvas canvas;
    const COLORREF background = canvas.Pixel(1, 1);
    CStaticImageCtrl picture;
    canvas.Add(picture);

    // Three failures in turn: no such file, a file with the right first two letters but too little
    // after them, and an identifier that yields no bitmap.
    EXPECT_FALSE(picture.LoadFromFile(TheSandbox().Path("missing.bmp")));
    EXPECT_FALSE(picture.LoadFromFile(TheSandbox().WriteFile("text.bmp", "BM is not enough")));
    EXPECT_FALSE(picture.LoadFromResource(IDI_APPLET));
    canvas.Repaint();
    EXPECT_EQ(canvas.Pixel(1, 1), background);
    EXPECT_EQ(CMsgHookMap::GetHookMap().Lookup(picture.Handle()), nullptr);

    EXPECT_TRUE(picture.LoadFromResource(IDB_WIZARD_HEADER));
    EXPECT_NE(CMsgHookMap::GetHookMap().Lookup(picture.Handle()), nullptr);
}

TEST(Dib, HasThePaletteOfItsColourTableOrElseAHalftoneOne)
{
    const std::string file = BitmapFile({.biWidth = 4, .biHeight = 1, .biBitCount = 8}, BlueToRed(), "abcd");
    CDib dib;
    ASSERT_TRUE(dib.Load(TheSandbox().WriteFile("table.bmp", file)));
    PALETTEENTRY entries[256]{};
    ASSERT_EQ(GetPaletteEntries(dib.Palette().get(), 0, 256, entries), 256U);
    for (int n = 0; n < 256; ++n)
        EXPECT_THAT(entries[n], FieldsAre(n, 0, 255 - n, 0));

    // Loads into the same object again, so the new palette has to replace the old one: entry 255
    // was red and must now be white.
    ASSERT_TRUE(dib.LoadResource(ThisModule(), IDB_CONTACT_LIST));
    EXPECT_EQ(GetPaletteEntries(dib.Palette().get(), 0, 256, entries), 256U);
    EXPECT_THAT(entries[255], FieldsAre(255, 255, 255, 0));
}

} // namespace
