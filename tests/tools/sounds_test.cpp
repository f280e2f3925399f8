/*
 * Compares the synthesised sound effects with the wave files and the JSON table among the assets,
 * and holds them to limits on loudness, phone-speaker loss and mixing headroom. The SoundsTest
 * cases share clips rendered once for the suite, kept as samples and as two loudness figures each.
 * The LoudnessTest cases check the measure itself on sine tones whose level can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <ranges>
#include <set>
#include <span>

#include "support/files.h"
#include "tools/sounds/loudness.h"
#include "tools/sounds/sounds.h"

namespace duovex::tools {
namespace {

// Found from the test binary's own path through Linux's proc file system, so the working directory
// does not matter.
std::filesystem::path AudioFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/Services/Audio";
}

// The same header, and each sample to within one step: another maths library may round the last
// digit of a sine the other way.
bool SameClip(const std::string& file, const std::string& made) {
  constexpr std::size_t kHeader = 44;
  if (file.size() != made.size() || file.compare(0, kHeader, made, 0, kHeader) != 0) return false;
  const auto sample = [](const std::string& bytes, std::size_t at) {
    // The casts to unsigned char prevent sign extension: a low byte of 0xFF could otherwise become
    // -1, and the OR would wipe out the high byte.
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  for (std::size_t at = kHeader; at + 1 < file.size(); at += 2) {
    if (std::abs(sample(file, at) - sample(made, at)) > 1) return false;
  }
  return true;
}

struct Figures {
  double full;
  double small;
};

struct SoundsTest : testing::Test {
  static void SetUpTestSuite() {
    for (const Sound& sound : Sounds()) {
      const std::vector<double> samples = Normalised(Render(sound.notes, sound.loudness));
      clips_[sound.name] = samples;
      figures_[sound.name] = {Loudness(samples), Loudness(ThroughSmallSpeaker(samples))};
    }
  }

  // The clips of each effect, from the game's own table.
  static std::map<std::string, std::vector<std::string>> Effects() {
    const auto table =
        nlohmann::json::parse(support::ReadFile(AudioFolder() / "AudioDict.json").value_or("{}"));
    std::map<std::string, std::vector<std::string>> effects;
    for (const auto& [effect, files] : table.items()) {
      for (const std::string file : files) {
        effects[effect].push_back(file.substr(0, file.size() - 4));
      }
    }
    return effects;
  }

  static inline std::map<std::string, std::vector<double>> clips_;
  static inline std::map<std::string, Figures> figures_;
};

TEST_F(SoundsTest, TheCommittedClipsAreWhatTheGeneratorWrites) {
  std::set<std::string> played;
  for (const auto& clips : Effects() | std::views::values) {
    played.insert(clips.begin(), clips.end());
  }
  std::set<std::string> generated;
  for (const Sound& sound : Sounds()) {
    generated.insert(sound.name);
    const auto file = support::ReadFile(AudioFolder() / (sound.name + ".wav"));
    // A missing file reads as empty text, which differs in size from any encoded clip and so fails
    // here.
    EXPECT_TRUE(SameClip(file.value_or(""), EncodeWave(Render(sound.notes, sound.loudness))))
        << sound.name << " is not what make_sounds writes now.";
  }
  // Equality works both ways: it catches a clip that no effect plays and a played clip that
  // nothing generates.
  EXPECT_EQ(generated, played);
}

TEST_F(SoundsTest, EveryClipLosesAtMostSixDecibelsOnAPhonesSpeaker) {
  for (const auto& [name, figures] : figures_) {
    EXPECT_LE(figures.full - figures.small, 6) << name;
  }
}

TEST_F(SoundsTest, TheClipsOfOneEffectMatchInLoudness) {
  for (const auto& [effect, clips] : Effects()) {
    for (auto figure : {&Figures::full, &Figures::small}) {
      const auto loudness = [&](const std::string& clip) { return figures_.at(clip).*figure; };
      // An effect enters the map only with its first clip, so minmax never sees an empty range.
      const auto [quietest, loudest] = std::ranges::minmax(clips | std::views::transform(loudness));
      EXPECT_LE(loudest - quietest, 1) << effect;
    }
  }
}

TEST_F(SoundsTest, ANewRecordIsNoLouderThanAFourLineClear) {
  for (const std::string clear : {"brick_explode_4_a", "brick_explode_4_b"}) {
    EXPECT_LE(figures_["new_record"].full, figures_[clear].full) << clear;
    EXPECT_LE(figures_["new_record"].small, figures_[clear].small) << clear;
  }
}

using Slots = std::vector<std::vector<std::string>>;

// Calls `visit` with `mix` plus one clip, or none ("") from each slot, in every way there is.
void ForEachMix(const std::vector<std::string>& mix,
                std::span<const std::vector<std::string>> slots,
                const std::function<void(const std::vector<std::string>&)>& visit) {
  // With no slots left the mix is complete. Two slots of 2 and 3 entries give 2 * 3 = 6 visits.
  if (slots.empty()) return visit(mix);
  for (const std::string& clip : slots.front()) {
    std::vector<std::string> more = mix;
    if (!clip.empty()) more.push_back(clip);
    ForEachMix(more, slots.subspan(1), visit);
  }
}

// One frame can start a placement, the clear of the lines it fills, a new record, the batch that
// follows the last piece and the end of the game; a piece put in the trash, a batch and the end; or
// the play button and the first batch.
TEST_F(SoundsTest, ClipsThatStartOnOneFrameLeaveHeadroomWhenMixed) {
  const Slots ends = {{"", "new_batch"}, {"", "gameover", "gameover_highscore"}};
  Slots placement = {
      {"move_success"},
      {"", "brick_explode_1_a", "brick_explode_1_b", "brick_explode_1_c", "brick_explode_23_a",
       "brick_explode_23_b", "brick_explode_4_a", "brick_explode_4_b", "brick_explode_5"},
      {"", "new_record"}};
  placement.insert(placement.end(), ends.begin(), ends.end());
  Slots trash = {{"click"}};
  trash.insert(trash.end(), ends.begin(), ends.end());

  int mixes = 0;
  const auto check = [&](const std::vector<std::string>& names) {
    std::vector<double> mix;
    for (const std::string& name : names) {
      const std::vector<double>& clip = clips_.at(name);
      // Grows to the longest clip, with zeros past the end of the shorter ones; all of them start
      // at sample 0.
      mix.resize(std::max(mix.size(), clip.size()));
      for (std::size_t i = 0; i < clip.size(); ++i) mix[i] += clip[i];
    }
    double peak = 0;
    for (double sample : mix) peak = std::max(peak, std::abs(sample));
    // -1 dB is a peak of about 0.89 of full scale.
    EXPECT_LE(20 * std::log10(peak), -1) << testing::PrintToString(names);
    ++mixes;
  };
  ForEachMix({}, placement, check);
  ForEachMix({}, trash, check);
  ForEachMix({}, Slots{{"play_btn"}, {"", "new_batch"}}, check);
  // 108 + 6 + 2 = 116 mixes. The factors are the slot sizes, with silence counted as a choice, so
  // a clip added to a slot must be counted here too.
  EXPECT_EQ(mixes, 9 * 2 * 2 * 3 + 2 * 3 + 2);
}

std::vector<double> Tone(double hertz, double seconds, double amplitude) {
  std::vector<double> samples(static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate);
  }
  return samples;
}

TEST(LoudnessTest, FindsTheLoudestFiftyMillisecondsWhereverTheyLie) {
  std::vector<double> burst(kSampleRate / 2);
  const std::vector<double> tone = Tone(1000, 0.06, 0.5);
  // The tone covers 1323 samples from 3001 on, more than the 1102 of a window. A measure in fixed
  // blocks of 1102 would catch at most 1018 of them and read about 0.34 dB low, outside the
  // tolerance.
  std::ranges::copy(tone, burst.begin() + 3001);
  // An amplitude of 0.5 has a mean square of 0.5 * 0.5 / 2 = 0.125, and 10 * log10(0.125) is
  // -9.03.
  EXPECT_NEAR(Loudness(Tone(1000, 1, 0.5)), -9.03, 0.05);
  EXPECT_NEAR(Loudness(burst), -9.03, 0.05);
  // At 441 samples this is shorter than a window and must be averaged over its own length; over
  // 1102 it would read about 4 dB lower.
  EXPECT_NEAR(Loudness(Tone(1000, 0.02, 0.5)), -9.03, 0.1);
}

TEST(LoudnessTest, ASmallSpeakerDropsTheLowNotesAndKeepsTheHighOnes) {
  // Each filter pass loses 3 dB at its 500 Hz corner, so two lose 6. At 200 Hz the two lose about
  // 32 dB, and at 1000 Hz about 0.5.
  const struct {
    double hertz;
    double min_loss;
    double max_loss;
  } cases[] = {{200, 25, 35}, {500, 5.5, 6.5}, {1000, 0.3, 0.8}, {4000, -0.1, 0.1}};
  for (const auto& c : cases) {
    const std::vector<double> tone = Tone(c.hertz, 1, 0.5);
    const double loss = Loudness(tone) - Loudness(ThroughSmallSpeaker(tone));
    EXPECT_GE(loss, c.min_loss) << c.hertz;
    EXPECT_LE(loss, c.max_loss) << c.hertz;
  }
}

}  // namespace
}  // namespace duovex::tools
