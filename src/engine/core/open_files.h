#pragma once

namespace duovex::engine {

// How many more files the game may open at once, of the process's limit, short of which a start is
// refused: a session holds a dozen or so at once (its folders, the display, sound, fonts, a
// database), more while its writers, pictures and web requests run side by side, and a start
// that ran short would go on with its own art, texts and saves taken for missing.
inline constexpr int kFilesOpenedAtOnce = 64;

// Throws std::runtime_error, saying how to raise the limit, when fewer than kFilesOpenedAtOnce more
// files can be opened.
void RequireRoomForOpenFiles();

}  // namespace duovex::engine
