#pragma once
// The ear of the game: one for the whole app. Its volume scales everything heard and
// its pause holds every source where it is. A new AudioSystem (a new run) starts at
// volume 1, not paused.
namespace engine::AudioListener {
// 0..1 (values outside are clamped); 1 unless set.
float volume();
void SetVolume(float volume);
// While paused nothing is heard and no source moves on; isPlaying stays as it was.
bool pause();
void SetPause(bool paused);
}  // namespace engine::AudioListener
