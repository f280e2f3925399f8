// How loud a clip is, with a good speaker and with a phone's.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace duovex::tools {

// The samples at full scale = 1.
std::vector<double> Normalised(std::span<const std::int16_t> samples);

// The RMS of the loudest 50 ms, in dB below full scale.
double Loudness(std::span<const double> samples);

// What a phone-sized speaker leaves: little below 500 Hz (two second-order high-pass filters).
std::vector<double> ThroughSmallSpeaker(std::span<const double> samples);

}  // namespace duovex::tools
