/*
 * Checks where laid out text is broken into lines, with Korean kept whole between spaces and other
 * text still made to fit. LinesOf lays a text out at a given width and the tests judge the lines
 * it returns.
 */
#include <gmock/gmock.h>

#include "engine/text/text_layout.h"
#include "tests/support/engine_harness.h"
#include "tests/support/line_breaks.h"

namespace duovex::engine {
namespace {

// Also expects that nothing overflows, so a layout that avoids a break by running past the width
// fails here.
std::vector<std::string> LinesOf(const std::string& text, float width, TextStyle style = {}) {
  const TextLayout layout({text, style, {width, 0}, kWhite});
  EXPECT_FALSE(layout.Overflows()) << text;
  return layout.Lines();
}

TEST(LineBreaks, KoreanBreaksOnlyAtSpaces) {
  test::EngineHarness harness;
  const std::string texts[] = {
      "‘동의’를 누르면 Duovex의 이용약관에 동의하고 Duovex의 개인정보 처리방침이 적용됨을 확인하는 "
      "것으로 간주됩니다.",
      "삭제한 데이터는 복구할 수 없습니다.",
      "Duovex이(가) 이제 Kelvra 게임 패밀리에 합류했습니다. 광고를 눌러 주세요.",
      "이용약관 및/또는 개인정보 처리방침이 변경되었습니다.\n다시 시작해야 합니다."};
  for (const std::string& text : texts) {
    // Three widths in two styles move the ends of the lines, so one lucky fit cannot hide a break
    // inside a word.
    for (const float width : {300.f, 520.f, 840.f}) {
      for (const bool bold : {false, true}) {
        const auto lines = LinesOf(text, width, {.size = bold ? 60.f : 40.f, .bold = bold});
        const std::string breaks = test::BreaksInsideWords(lines);
        EXPECT_TRUE(breaks.empty()) << width << ":\n" << breaks;
      }
    }
  }
}

// Where no space helps, a line still breaks rather than overflow. Chinese and Japanese keep their
// breaks, written against Korean too.
TEST(LineBreaks, TextWithoutSpacesStillFits) {
  test::EngineHarness harness;
  const std::string hangul = "가나다라마바사아자차카타파하가나다라마바사아자차카타파하";
  // 56 syllables without a space have to be broken inside the run.
  EXPECT_GE(LinesOf(hangul + hangul, 300).size(), 3);
  for (const std::string text : {"请阅读使用条款。请阅读使用条款。请阅读使用条款。",
                                 "利用規約をお読みください。利用規約をお読みください。"}) {
    const auto alone = LinesOf(text, 300);
    // With a single line the Korean added below could join it, and comparing first lines would
    // prove nothing.
    EXPECT_GE(alone.size(), 2) << text;
    EXPECT_EQ(LinesOf(text + "이용약관을 읽어 주세요.", 300)[0], alone[0]) << text;
  }
}

}  // namespace
}  // namespace duovex::engine
