/*
 * Checks that FillTemplate escapes plain values, keeps those made from markup, and does not fill
 * placeholders that an inserted value brings along.
 */
#include "online/HtmlDocument.h"

#include "tests/harness/Harness.h"

namespace {

TEST(HtmlDocument, EscapesTextsAndFillsInOnePass)
{
    const Placeholders values{{"%A%", "<ä & \"%B%\">"}, {"%B%", Html::FromMarkup("<br>%A%")}, {"%C%", "%"}};
    EXPECT_EQ(FillTemplate("90% %A%%B% %C%A% %D% %A%%", values).Markup(),
              "90% &lt;ä &amp; &quot;%B%&quot;&gt;<br>%A% %A% %D% &lt;ä &amp; &quot;%B%&quot;&gt;%");
}

} // namespace
