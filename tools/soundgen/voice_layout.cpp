/*
 * Splits a voice's clip table into stretches that each belong to one clip, and gives the words for
 * a clip. Clip ranges may overlap, so a stretch goes to the shortest clip that covers it. Clip
 * numbers start at 1, which leaves 0 free for no clip.
 */
#include "voice_layout.h"

#include <algorithm>
#include <array>

#include "sound/voice_clips.h"

namespace soundgen {

std::vector<VoiceSegment> voiceSegments(int voice) {
  const auto& table = skat::voiceClips()[voice];
  std::vector<int> bounds;
  for (int clip = 1; clip <= skat::kVoiceClips; ++clip) {
    bounds.push_back(table[clip].start);
    bounds.push_back(table[clip].end);
  }
  std::sort(bounds.begin(), bounds.end());
  // Between two neighbouring bounds no clip starts or ends, so a clip covers such a piece whole or
  // not at all. Clips at 0 to 1000 and 400 to 600 give the pieces 0 to 400, 400 to 600 and 600 to
  // 1000, and the middle one goes to the shorter clip.
  bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

  std::vector<VoiceSegment> segments;
  for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
    const int start = bounds[i];
    const int end = bounds[i + 1];
    int owner = 0;
    for (int clip = 1; clip <= skat::kVoiceClips; ++clip) {
      const auto& range = table[clip];
      if (range.start > start || range.end < end) continue;
      const auto length = [&](int c) { return table[c].end - table[c].start; };
      // On equal lengths the lower clip number keeps the piece.
      if (owner == 0 || length(clip) < length(owner)) owner = clip;
    }
    // A gap that no clip covers gets no segment.
    if (owner == 0) continue;
    if (!segments.empty() && segments.back().clip == owner && segments.back().end == start) {
      segments.back().end = end;  // one clip's words are spoken once
    } else {
      segments.push_back(VoiceSegment{start, end, owner});
    }
  }
  return segments;
}

std::string clipWords(int voice, int clip) {
  // Clips 1 to 12 are the words of the bidding and the announcements; the
  // game speaks clips 13 to 21.
  static const std::array<const char*, skat::kVoiceClips + 1> kWords{
      "",
      "Kontra",              // 1
      "Re",                  // 2
      "Kreuz",               // 3
      "Herz",                // 4
      "Schneider",           // 5
      "Nein",                // 6
      "Achtzehn",            // 7
      "Ja",                  // 8
      "Zwo",                 // 9
      "Pik",                 // 10
      "Grand",               // 11
      "Karo",                // 12
      "Passe",               // 13 the pass
      "Tschüss!",            // 14 farewell
      "Hallo!",              // 15 greeting
      "Was?",                // 16 the prompt
      "Du musst bedienen!",  // 17 rebukes for not following suit
      "Farbe bekennen!",     // 18
      "Guten Tag!",          // 19 greeting
      "Bedienen, bitte!",    // 20 rebuke
      "Bis bald!",           // 21 farewell
  };
  // Voices 2 and 3 have their own greeting and farewell, so they are asked before the table; a
  // clip outside the table gives an empty text.
  if (voice == 2 && clip == 15) return "Moin!";
  if (voice == 2 && clip == 21) return "Mach's gut!";
  if (voice == 3 && clip == 15) return "Hallo zusammen!";
  if (voice == 3 && clip == 21) return "Auf Wiedersehen!";
  if (clip < 1 || clip > skat::kVoiceClips) return "";
  return kWords[static_cast<std::size_t>(clip)];
}

}  // namespace soundgen
