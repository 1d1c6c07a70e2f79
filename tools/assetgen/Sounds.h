#pragma once

#include <cstdint>
#include <vector>

namespace kelvaro::assetgen {

// A synthesized sound: 16-bit samples, channels interleaved.
struct Sound {
    int channels = 2;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
};

// A short, soft click for buttons and selections (Btn.WAV).
Sound ButtonClick();

// A piece slid a little and set down on wood: a hollow knock (Turn.WAV).
Sound PieceSetDown();

// A piece turned over: a quick flick of air, a bright tap and a small
// chime as its face shows (Move.WAV).
Sound PieceFlip();

// A click the game refused: two soft, low falling notes (No.WAV).
Sound Refusal();

}  // namespace kelvaro::assetgen
