/*
 * Composes the sound effects from tones and noise and lays them out in one wave.
 * buildEffectsFile() goes through the places that skat::effectPlaces() lists, and for each one
 * renderEffect() picks a recipe, scales the result to a common peak and fades its ends. The
 * recipes add notes to a Track of the length asked for, and whatever runs past its end is cut.
 * Because of the scaling, the amplitudes in a recipe matter only relative to each other. Noise
 * seeds are fixed per recipe, so an effect does not depend on what was rendered before it.
 */
#include "effects.h"

#include <map>

#include "synth.h"

namespace soundgen {

namespace {

using skat::EffectKind;

// Equal-tempered pitches used by the tunes.
constexpr double kG3 = 196.00;
constexpr double kA3 = 220.00;
constexpr double kBb3 = 233.08;
constexpr double kC4 = 261.63;
constexpr double kD4 = 293.66;
constexpr double kEb4 = 311.13;
constexpr double kE4 = 329.63;
constexpr double kF4 = 349.23;
constexpr double kG4 = 392.00;
constexpr double kA4 = 440.00;
constexpr double kC5 = 523.25;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.25;
constexpr double kF5 = 698.46;
constexpr double kG5 = 783.99;
constexpr double kA5 = 880.00;
constexpr double kC6 = 1046.50;

constexpr double kEdgeSeconds = 0.015;  // silence at both ends of every effect
constexpr int kFadeSamples = 110;       // 5 ms

// A card sliding over the cloth.
void slide(Track& track, double at, double length, double amplitude, Noise& noise) {
  track.noise(at, length, amplitude, 0.55, length * 0.3, noise);
}

// A card landing on the pile.
void tap(Track& track, double at, double amplitude, Noise& noise) {
  track.noise(at, 0.03, amplitude, 0.3, 0.002, noise);
  // The low thump dies away at 40 per second, so it is down to about 37% after 25 ms.
  track.tone(at, 0.08, 140, amplitude * 0.6, Timbre::sine, 40);
}

void chord(Track& track, double at, double length, std::initializer_list<double> notes, double amplitude, Timbre timbre,
           double decay = 0) {
  for (const double note : notes) track.tone(at, length, note, amplitude, timbre, decay);
}

Track shuffle(double seconds) {
  Track track(seconds);
  Noise noise(7);
  // The riffle: quick clicks that come faster, then the halves pushed together.
  double at = 0.01;
  double gap = 0.045;
  while (at < seconds * 0.65) {
    track.noise(at, 0.008, 0.6, 0.1, 0.001, noise);
    at += gap;
    // The gap shrinks by 8% a click, 45 ms, 41.4 ms, 38.1 ms, down to 20 ms. Without that floor
    // all gaps together would add up to only 0.5625 s, and the loop would never end for an effect
    // longer than about 0.88 s.
    gap = std::max(0.02, gap * 0.92);
  }
  slide(track, seconds * 0.66, seconds * 0.25, 0.7, noise);
  tap(track, seconds * 0.9, 0.5, noise);
  return track;
}

Track trickGathered(double seconds) {
  Track track(seconds);
  Noise noise(11);
  slide(track, 0.0, seconds * 0.45, 0.8, noise);
  slide(track, seconds * 0.3, seconds * 0.4, 0.5, noise);
  tap(track, seconds * 0.78, 0.6, noise);
  return track;
}

Track cardToSkat(double seconds) {
  Track track(seconds);
  Noise noise(13);
  slide(track, 0.0, seconds * 0.35, 0.8, noise);
  tap(track, seconds * 0.38, 0.7, noise);
  track.glide(seconds * 0.45, seconds * 0.3, kG5, kC6, 0.15, Timbre::sine);
  return track;
}

Track fanfare(double seconds, bool grand) {
  Track track(seconds);
  // The tune is timed in beats. The final chord comes after 6 beats, 0.72 s, or for a grand after
  // 11 beats, 1.76 s.
  const double beat = grand ? 0.16 : 0.12;
  // Pick-up triplet, then the long chord.
  const double pickup[] = {kG4, kG4, kG4};
  double at = 0;
  for (const double note : pickup) {
    track.tone(at, beat * 0.9, note, 0.25, Timbre::brass);
    at += beat;
  }
  track.tone(at, beat * 2.8, kC5, 0.3, Timbre::brass);
  at += beat * 3;
  if (grand) {
    track.tone(at, beat * 0.9, kG4, 0.25, Timbre::brass);
    track.tone(at + beat, beat * 0.9, kC5, 0.25, Timbre::brass);
    track.tone(at + 2 * beat, beat * 2.8, kE5, 0.3, Timbre::brass);
    at += beat * 3;
    track.tone(at, beat * 0.9, kD5, 0.25, Timbre::brass);
    track.tone(at + beat, beat * 0.9, kE5, 0.25, Timbre::brass);
    at += beat * 2;
  }
  // The chord fills what is left; when the tune has used up all the time, rest is not positive and
  // Track adds nothing.
  const double rest = seconds - at;
  chord(track, at, rest, {kC4, kE4, kG4, kC5}, 0.16, Timbre::brass, 0.8);
  track.tone(at, rest, kG5, 0.1, Timbre::bell, 1.5);
  return track;
}

Track winArpeggio(double seconds) {
  Track track(seconds);
  const double notes[] = {kC5, kE5, kG5, kC6};
  double at = 0;
  for (const double note : notes) {
    // Each note rings on to the end of the effect, so the notes pile up into a chord.
    track.tone(at, seconds - at, note, 0.25, Timbre::bell, 3);
    at += 0.09;
  }
  chord(track, at, seconds - at, {kC4, kG4}, 0.12, Timbre::brass, 2.5);
  return track;
}

Track lost(double seconds, int variant) {
  Track track(seconds);
  const double half = seconds / 2;
  if (variant == 0) {
    track.tone(0, half, kA3, 0.35, Timbre::brass);
    // The factor 0.94 sinks the last note by about a semitone, from 196 to 184 Hz.
    track.glide(half, half, kG3, kG3 * 0.94, 0.35, Timbre::brass);
  } else {
    track.tone(0, half * 0.9, kEb4, 0.3, Timbre::brass);
    track.glide(half * 0.9, half * 1.1, kC4, kBb3, 0.3, Timbre::brass);
  }
  return track;
}

Track greeting(double seconds) {
  Track track(seconds);
  const double notes[] = {kE5, kG5, kC6};
  double at = 0;
  for (const double note : notes) {
    track.tone(at, seconds - at, note, 0.3, Timbre::bell, 4);
    at += 0.14;
  }
  return track;
}

Track farewell(double seconds, int variant) {
  Track track(seconds);
  if (variant == 0) {
    const double notes[] = {kC6, kG5, kE5, kC5};
    double at = 0;
    for (const double note : notes) {
      track.tone(at, seconds - at, note, 0.3, Timbre::bell, 5);
      at += 0.13;
    }
  } else {
    track.tone(0, seconds, kA5, 0.3, Timbre::bell, 4);
    track.tone(0.2, seconds - 0.2, kF5, 0.3, Timbre::bell, 4);
  }
  return track;
}

Track rebuke(double seconds, int variant) {
  Track track(seconds);
  if (variant == 0) {
    // A buzzer, "uh-uh", and a shake of the head.
    track.glide(0, 0.35, 150, 140, 0.3, Timbre::buzz);
    track.glide(0.45, 0.6, 140, 110, 0.3, Timbre::buzz);
    Noise noise(17);
    // The shake goes on as long as the effect allows; an effect shorter than 1.6 s has none.
    for (double at = 1.3; at < seconds - 0.3; at += 0.3) track.noise(at, 0.05, 0.5, 0.2, 0.004, noise);
  } else {
    // A sliding trombone, "wah wah wah waaah".
    const double notes[] = {kD4, kC4 * 1.06, kC4};
    double at = 0;
    for (const double note : notes) {
      track.tone(at, 0.25, note, 0.3, Timbre::brass);
      at += 0.28;
    }
    track.glide(at, seconds - at, kBb3 * 1.03, kA3, 0.3, Timbre::brass);
  }
  return track;
}

Track announce(double seconds) {
  Track track(seconds);
  const double notes[] = {kC5, kE5, kG5};
  const double step = seconds / 4;
  // The last note takes two of the four steps, so the three notes fill the effect.
  for (int i = 0; i < 3; ++i) track.tone(i * step, step * (i == 2 ? 2 : 0.9), notes[i], 0.25, Timbre::brass);
  return track;
}

Track returnToMenu(double seconds) {
  Track track(seconds);
  Noise noise(19);
  track.noise(0, 0.6, 0.5, 0.8, 0.4, noise);
  chord(track, 0.5, 0.8, {kF4, kA4, kC5}, 0.12, Timbre::bell, 2);
  chord(track, 1.2, seconds - 1.2, {kE4, kG4, kC5}, 0.12, Timbre::bell, 2);
  return track;
}

}  // namespace

std::vector<float> renderEffect(EffectKind kind, int variant, double seconds) {
  Track track(seconds);
  switch (kind) {
    case EffectKind::returnToMenu: track = returnToMenu(seconds); break;
    case EffectKind::seriesWon: track = fanfare(seconds, variant == 0); break;
    case EffectKind::trickGathered: track = trickGathered(seconds); break;
    case EffectKind::lost: track = lost(seconds, variant); break;
    case EffectKind::won: track = variant == 0 ? fanfare(seconds, false) : winArpeggio(seconds); break;
    case EffectKind::cardToSkat: track = cardToSkat(seconds); break;
    case EffectKind::farewell: track = farewell(seconds, variant); break;
    case EffectKind::greeting: track = greeting(seconds); break;
    case EffectKind::rebuke: track = rebuke(seconds, variant); break;
    case EffectKind::announce: track = announce(seconds); break;
    case EffectKind::shuffle: track = shuffle(seconds); break;
  }
  std::vector<float> samples = std::move(track.samples());
  // Scaled before the fade, which can only lower samples, so the peak ends at 0.7 or below.
  normalize(samples, 0.7f);
  fadeEdges(samples, kFadeSamples);
  return samples;
}

skat::WaveData buildEffectsFile() {
  const auto& places = skat::effectPlaces();
  // Takes the last place in the list to be the one that ends last; the 0.05 s added below leaves
  // silence after it.
  const int fileEnd = places.back().range.b;
  std::vector<float> file(static_cast<std::size_t>(samplesFor(fileEnd / 1000.0 + 0.05)), 0.0f);
  std::map<EffectKind, int> seen;
  for (const auto& place : places) {
    // The ranges are in milliseconds. A place from 1000 to 2000 gets an effect that starts at
    // 1.015 s and lasts 0.97 s, which leaves 15 ms of silence at each end.
    const double start = place.range.a / 1000.0 + kEdgeSeconds;
    const double length = (place.range.b - place.range.a) / 1000.0 - 2 * kEdgeSeconds;
    // A new kind starts at 0 in the map, so its first place gets variant 0 and its next one
    // variant 1.
    const int variant = seen[place.kind]++;
    soundgen::place(file, samplesFor(start), renderEffect(place.kind, variant, length));
  }
  return skat::monoWave(kSampleRate, toPcm(file));
}

}  // namespace soundgen
