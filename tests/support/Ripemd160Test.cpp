#include "support/Ripemd160.h"

#include "support/Hex.h"
#include "tests/harness/Harness.h"

namespace {

TEST(Ripemd160, GivesTheKnownDigests)
{
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        // The examples of the standard.
        {"", "9C1185A5C5E9FC54612808977EE8F548B2258D31"},
        {"abc", "8EB208F7E05D987A9B044A8E98C6B087F15A0BFC"},
        {"message digest", "5D0689EF49D2FAE572B881B123A85FFA21595F36"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "12A053384A9C0C88E405A06C27DCF49ADA62EB2B"},
        {std::string(1'000'000, 'a'), "52783243C1697BDBE16D37F97F68F08325DC1528"},
        // From OpenSSL: the longest message with room for its length, and either side of a full block.
        {std::string(55, 'a'), "0D8A8C9063A48576A7C97E9F95253A6E53FF6765"},
        {std::string(63, 'a'), "E640041293FE663B9BF3F8C21FFECAC03819E6B2"},
        {std::string(64, 'a'), "9DFB7D374AD924F3F88DE96291C33E9ABED53E32"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(BytesToHex(Ripemd160(AsBytes(example.message))), example.digest) << example.message.size();
}

} // namespace
