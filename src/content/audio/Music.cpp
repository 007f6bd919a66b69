#include "content/audio/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::audio {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kMusicSampleRate;
constexpr int kBeat = kMusicFramesPerBeat;
constexpr int kFrames = kMusicFrames;
// Swung eighths: the "and" falls two thirds into the beat.
constexpr double kAnd = 2.0 / 3.0;

// A sine kept by rotating a unit vector: one multiply-add per sample instead
// of a sin() call, which keeps a whole loop well inside its time budget.
struct Rotor {
  double c = 1.0, s = 0.0, dc = 1.0, ds = 0.0;
  explicit Rotor(double radiansPerSample, double phase = 0.0)
      : c(std::cos(phase)),
        s(std::sin(phase)),
        dc(std::cos(radiansPerSample)),
        ds(std::sin(radiansPerSample)) {}
  void Step() {
    const double nc = c * dc - s * ds;
    s = c * ds + s * dc;
    c = nc;
  }
};

// Deterministic noise, so every run makes the same loop.
struct Noise {
  std::uint32_t s = 0x2545F491u;
  float Next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return float(s & 0xFFFF) / 32768.0f - 1.0f;
  }
};

// One channel of the loop. Writes past the end land at the start, so notes
// still sounding at the loop point carry on into the first bar.
struct Bus {
  std::vector<float> v = std::vector<float>(std::size_t(kFrames), 0.0f);
};

double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }
double OnePole(double hz) { return 1.0 - std::exp(-2.0 * kPi * hz / kRate); }

struct Partial {
  double ratio;
  double level;
  double decaySeconds;
};

// A plucked or struck tone of a few decaying partials: a raised-cosine
// attack (no click), held for `heldFrames`, then a raised-cosine release
// down to exactly zero.
void Tone(Bus& bus, long start, double hz, double level, long heldFrames, double attackSeconds,
          double releaseSeconds, const Partial* partials, int count) {
  constexpr int kMaxPartials = 4;
  std::array<Rotor, kMaxPartials> osc{Rotor(0), Rotor(0), Rotor(0), Rotor(0)};
  std::array<double, kMaxPartials> amp{}, fall{};
  int used = 0;
  for (int k = 0; k < count && used < kMaxPartials; ++k) {
    const double f = hz * partials[k].ratio;
    if (f > kRate * 0.45) continue;  // nothing near Nyquist
    osc[std::size_t(used)] = Rotor(2.0 * kPi * f / kRate);
    amp[std::size_t(used)] = level * partials[k].level;
    fall[std::size_t(used)] = std::exp(-1.0 / (partials[k].decaySeconds * kRate));
    ++used;
  }
  const long attack = std::max(1L, long(attackSeconds * kRate));
  const long release = std::max(1L, long(releaseSeconds * kRate));
  Rotor attackCurve(kPi / double(attack));
  Rotor releaseCurve(kPi / double(release));
  const long total = heldFrames + release;
  long frame = ((start % kFrames) + kFrames) % kFrames;
  for (long i = 0; i < total; ++i) {
    double env = 1.0;
    if (i < attack) {
      env = 0.5 - 0.5 * attackCurve.c;
      attackCurve.Step();
    }
    if (i >= heldFrames) {
      env *= 0.5 + 0.5 * releaseCurve.c;
      releaseCurve.Step();
    }
    double sum = 0.0;
    for (int k = 0; k < used; ++k) {
      sum += amp[std::size_t(k)] * osc[std::size_t(k)].s;
      amp[std::size_t(k)] *= fall[std::size_t(k)];
      osc[std::size_t(k)].Step();
    }
    bus.v[std::size_t(frame)] += float(env * sum);
    if (++frame == kFrames) frame = 0;
  }
}

// Electric piano: a round fundamental, a second harmonic that fades early
// and a faint, quickly gone tine an octave and a bit above for the bell.
constexpr Partial kPiano[] = {{1.0, 1.0, 1.8}, {2.0, 0.22, 0.55}, {3.0, 0.06, 0.3}, {7.02, 0.025, 0.06}};
// Upright-ish bass: mostly fundamental, a little wood from the overtones.
constexpr Partial kBass[] = {{1.0, 1.0, 1.3}, {2.0, 0.32, 0.45}, {3.0, 0.09, 0.2}};

// Filtered noise with an envelope given per sample in [0, 1]; pans from
// `panFrom` to `panTo` (0 left, 1 right) over its length.
template <typename Envelope>
void Brush(Bus& left, Bus& right, Noise& noise, long start, long frames, double level, double lowHz,
           double highHz, double panFrom, double panTo, Envelope&& envelope) {
  const double lp = OnePole(highHz), hp = OnePole(lowHz);
  double low = 0.0, floor = 0.0;
  const double panStep = (panTo - panFrom) / double(frames);
  double pan = panFrom;
  std::size_t frame = std::size_t(((start % kFrames) + kFrames) % kFrames);
  for (long i = 0; i < frames; ++i) {
    low += lp * (noise.Next() - low);
    floor += hp * (low - floor);
    const double x = (low - floor) * level * envelope(i);
    // A linear pan is close enough over the small moves used here.
    left.v[frame] += float(x * (1.0 - pan));
    right.v[frame] += float(x * pan);
    pan += panStep;
    if (++frame == std::size_t(kFrames)) frame = 0;
  }
}

struct Chord {
  int startBeat;  // from the start of the loop
  int beats;
  std::array<int, 4> voicing;  // rootless, around middle C
  int bass;                    // root, low register
};

// ii-V-I in C with a turnaround back to the ii:
// | Dm9 | G13 | Cmaj9 | A13 | Dm9 | G13 | Cmaj9 | Em9 A13 |
constexpr std::array<int, 4> kDm9{53, 57, 60, 64}, kG13{53, 57, 59, 64}, kCmaj9{52, 55, 59, 62},
    kA13{55, 59, 61, 66}, kEm9{55, 59, 62, 66};
constexpr Chord kChart[] = {
    {0, 4, kDm9, 38},  {4, 4, kG13, 43},    {8, 4, kCmaj9, 36}, {12, 4, kA13, 33}, {16, 4, kDm9, 38},
    {20, 4, kG13, 43}, {24, 4, kCmaj9, 36}, {28, 2, kEm9, 40},  {30, 2, kA13, 33},
};

struct Hit {
  double beat;  // within the chord
  double beats;
  double velocity;
};
// Two comping figures taken in turn, Charleston and its displacement, and
// a plain one for the half-bar chords.
constexpr Hit kCompA[] = {{0.0, 1.5, 0.8}, {1.0 + kAnd, 1.3, 0.55}};
constexpr Hit kCompB[] = {{kAnd, 1.1, 0.6}, {2.0, 1.4, 0.7}, {3.0 + kAnd, 0.3, 0.4}};
constexpr Hit kCompHalf[] = {{0.0, 1.6, 0.7}};

long Frames(double beats) { return long(std::lround(beats * kBeat)); }

void Piano(Bus& bus, Noise& jitter) {
  int figure = 0;
  for (const Chord& chord : kChart) {
    const Hit* hits = kCompHalf;
    int count = 1;
    if (chord.beats == 4) {
      hits = (figure++ % 2 == 0) ? kCompA : kCompB;
      count = (hits == kCompA) ? int(std::size(kCompA)) : int(std::size(kCompB));
    }
    for (int h = 0; h < count; ++h) {
      const long at = Frames(chord.startBeat + hits[h].beat);
      for (std::size_t n = 0; n < chord.voicing.size(); ++n) {
        // Rolled a little from the bottom up, each note a touch louder or softer.
        const long roll = long(n) * long(0.007 * kRate);
        const double velocity = hits[h].velocity * (1.0 + 0.12 * jitter.Next());
        Tone(bus, at + roll, Frequency(chord.voicing[n]), 0.09 * velocity, Frames(hits[h].beats) - roll,
             0.008, 0.35, kPiano, int(std::size(kPiano)));
      }
    }
  }
}

void Bass(Bus& bus) {
  const int chords = int(std::size(kChart));
  for (int c = 0; c < chords; ++c) {
    const Chord& chord = kChart[c];
    const int next = kChart[(c + 1) % chords].bass;
    // Two-feel: root and fifth, with a chromatic step into the next root,
    // from below and from above in turn.
    const int approach = (c % 2 == 0) ? next - 1 : next + 1;
    struct Note {
      double beat, beats, velocity;
      int pitch;
    };
    std::vector<Note> notes;
    if (chord.beats == 4)
      notes = {{0, 1.85, 0.9, chord.bass}, {2, 0.9, 0.7, chord.bass + 7}, {3, 0.9, 0.65, approach}};
    else
      notes = {{0, 0.9, 0.85, chord.bass}, {1, 0.9, 0.65, approach}};
    for (const Note& n : notes)
      Tone(bus, Frames(chord.startBeat + n.beat), Frequency(n.pitch), 0.32 * n.velocity, Frames(n.beats),
           0.012, 0.12, kBass, int(std::size(kBass)));
  }
}

void Brushes(Bus& left, Bus& right, Noise& noise) {
  for (int beat = 0; beat < kMusicBeats; beat += 2) {
    // The sweep: a circle on the head, swelling and fading every half bar.
    const long length = 2L * kBeat;
    const bool outward = (beat / 2) % 2 == 0;
    Rotor swell(kPi / double(length));
    Brush(left, right, noise, Frames(beat), length, 0.05, 1200, 3500, outward ? 0.35 : 0.65,
          outward ? 0.65 : 0.35, [&](long) {
            const double s = swell.s;
            swell.Step();
            return s * s;
          });
  }
  struct Tap {
    double beat, level, decaySeconds;
  };
  // Ride-like pattern with the slaps on two and four.
  constexpr Tap kTaps[] = {{0, 0.05, 0.04}, {1, 0.09, 0.09}, {1 + kAnd, 0.035, 0.035},
                           {2, 0.05, 0.04}, {3, 0.09, 0.09}, {3 + kAnd, 0.035, 0.035}};
  for (int bar = 0; bar < kMusicBeats / 4; ++bar) {
    for (const Tap& tap : kTaps) {
      const long attack = long(0.003 * kRate);
      const long frames = long(tap.decaySeconds * 7.0 * kRate);
      const double fall = std::exp(-1.0 / (tap.decaySeconds * kRate));
      double decay = 1.0;
      Brush(left, right, noise, Frames(bar * 4 + tap.beat), frames, tap.level, 900, 5000, 0.6, 0.6,
            [&](long i) {
              double env = i < attack ? double(i) / double(attack) : (decay *= fall);
              // Fade the last tenth to zero so the tap never stops on a step.
              const long tail = frames - i;
              if (tail < frames / 10) env *= double(tail) / double(frames / 10);
              return env;
            });
    }
  }
}

// A small room (parallel damped combs into two all-passes, as in the classic
// Schroeder/Moorer design), both channels at once with slightly different
// lengths. It first hears the loop's last seconds, so the tail that leaves
// the end is the one that enters the start.
class Room {
 public:
  Room() {
    constexpr int kComb[kCombs] = {1116, 1188, 1277, 1356};
    constexpr int kAllPass[kAllPasses] = {556, 441};
    constexpr int kSpread = 23;
    for (int ch = 0; ch < 2; ++ch) {
      for (int k = 0; k < kCombs; ++k) combs_[ch][k] = Line(kComb[k] + ch * kSpread);
      for (int k = 0; k < kAllPasses; ++k) allPasses_[ch][k] = Line(kAllPass[k] + ch * kSpread);
    }
  }

  // Adds the room's answer to `send` into left and right.
  void Process(const Bus& send, Bus& left, Bus& right) {
    // The tail falls by 60 dB in about a second; three are plenty.
    const long preRoll = long(3.0 * kRate);
    for (long f = kFrames - preRoll; f < kFrames; ++f) Step(send.v[std::size_t(f)]);
    for (std::size_t f = 0; f < std::size_t(kFrames); ++f) {
      const auto [l, r] = Step(send.v[f]);
      left.v[f] += l;
      right.v[f] += r;
    }
  }

 private:
  static constexpr int kCombs = 4, kAllPasses = 2;
  struct Line {
    std::vector<float> buf;
    std::size_t i = 0;
    float store = 0.0f;
    Line() = default;
    explicit Line(int length) : buf(std::size_t(length), 0.0f) {}
    float Read() const { return buf[i]; }
    void Write(float x) {
      buf[i] = x;
      if (++i == buf.size()) i = 0;
    }
  };

  std::array<float, 2> Step(float x) {
    constexpr float kFeedback = 0.8f, kDamp = 0.35f, kInput = 0.1f;
    const float in = x * kInput;
    std::array<float, 2> out{};
    for (int ch = 0; ch < 2; ++ch) {
      float y = 0.0f;
      for (Line& c : combs_[ch]) {
        const float held = c.Read();
        c.store = held * (1.0f - kDamp) + c.store * kDamp;
        c.Write(in + c.store * kFeedback);
        y += held;
      }
      for (Line& a : allPasses_[ch]) {
        const float held = a.Read();
        a.Write(y + held * 0.5f);
        y = held - y;
      }
      out[std::size_t(ch)] = y;
    }
    return out;
  }

  std::array<std::array<Line, kCombs>, 2> combs_;
  std::array<std::array<Line, kAllPasses>, 2> allPasses_;
};

}  // namespace

engine::AudioClipData LoungeMusic() {
  Noise noise;
  Bus piano, left, right;
  Piano(piano, noise);
  Bass(left);
  right.v = left.v;
  Brushes(left, right, noise);

  // The piano's tremolo moves it gently between the speakers, one sway every
  // two beats: a whole number of them fits the loop.
  Rotor sway(2.0 * kPi / (2.0 * kBeat));
  for (std::size_t f = 0; f < std::size_t(kFrames); ++f) {
    const float p = piano.v[f];
    const float s = float(0.12 * sway.s);
    sway.Step();
    left.v[f] += p * (0.75f + s);
    right.v[f] += p * (0.75f - s);
  }
  Room().Process(piano, left, right);

  float peak = 0.0f;
  for (std::size_t f = 0; f < std::size_t(kFrames); ++f)
    peak = std::max({peak, std::fabs(left.v[f]), std::fabs(right.v[f])});
  // Half a decibel of room below the chosen peak, for the rounding to 16 bits.
  const double target = std::pow(10.0, (kMusicPeakDbfs - 0.5) / 20.0) * 32767.0;
  const double gain = peak > 0.0f ? target / peak : 0.0;

  engine::AudioClipData clip;
  clip.sampleRate = kMusicSampleRate;
  clip.channels = kMusicChannels;
  clip.samples.resize(std::size_t(kFrames) * kMusicChannels);
  for (std::size_t f = 0; f < std::size_t(kFrames); ++f) {
    clip.samples[2 * f] = std::int16_t(std::lrint(left.v[f] * gain));
    clip.samples[2 * f + 1] = std::int16_t(std::lrint(right.v[f] * gain));
  }
  return clip;
}

void RegisterMusic(engine::Resources& resources) {
  resources.RegisterAudio(kMusicPath, [] {
    // Made once per process: the same notes every time, and a test run
    // builds many worlds.
    static const engine::AudioClipData made = LoungeMusic();
    return made;
  });
}

}  // namespace content::audio
