#pragma once
// A tone of one waveform at a changing pitch. Square and saw are smoothed
// at their jumps (polyBLEP), so high notes do not alias into harsh buzz.
namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw };

class Oscillator {
public:
    Oscillator(Waveform waveform, int sampleRate, float startPhase = 0.0f)
        : _waveform(waveform), _sampleRate(sampleRate), _phase(startPhase) {}

    // The next sample in [-1, 1] at `hz`.
    float Next(float hz);

private:
    Waveform _waveform;
    int _sampleRate;
    float _phase;  // 0..1
    float _triangle = 0.0f;
};

}  // namespace engine
