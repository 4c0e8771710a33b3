#include "data/HangulInitials.h"

#include <gtest/gtest.h>

namespace {

TEST(HangulInitials, AnInitialStandsForEverySyllableStartingWithIt)
{
    const struct {
        const char* name;
        const char* typed;
        bool found;
    } cases[] = {
        {"김철수", "ㄱㅊㅅ", true},
        {"김철수", "ㅊㅅ", true},
        {"김철수", "ㄱㅅ", false},
        {"김철수", "김ㅊ", true},
        {"김철수", "ㄱㅊㅅㅇ", false},
        {"꽃님이", "ㄲㄴ", true},
        {"꽃님이", "ㄱ", false},
        {"강동원", "ㄲ", false},
        {"박민수", "", true},
        {"Kim 김", "ㄱ", true},
        {"Kim 김", "K", true},
        {"ㄱ자 공구", "ㄱㅈ", true},
        {"힣", "ㅎ", true},
        {"가", "ㄱ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesInitials(QString::fromUtf8(c.name), QString::fromUtf8(c.typed)), c.found)
            << c.name << " / " << c.typed;
    }
    EXPECT_TRUE(hasInitials(QStringLiteral("김ㅊ")));
    EXPECT_FALSE(hasInitials(QStringLiteral("김철수")));
    EXPECT_EQ(hangulInitialKeys().size(), 19);
}

} // namespace
