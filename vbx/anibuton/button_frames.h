// An animated button's frames: a picture handle a frame in a global block that grows as frames
// are added, and the frames as the form's stash keeps them. There each frame is six bytes (a
// word 0, a double word 0) and a device-independent bitmap from its info header on; a word
// 0xFFFF and four zero bytes end the list.
#pragma once
#include "vbapi/host_interface.h"
#include "vbx/anibuton/animated_button_class.h"

namespace vbx::anibuton {

// The frame's picture, 0 for none; frames count from 1.
WORD FramePicture(const AnimatedButtonData& data, INT16 frame);
// The frame after the last is a new one.
void SetFramePicture(ControlHandle control, INT16 frame, WORD picture);
// 0, or the error number for bytes that are no list of frames.
WORD LoadStashedFrames(ControlHandle control, const StashedBytes& stashed);
void ForgetFrames(ControlHandle control);
// The largest frame's size.
win16::POINT LargestFrame(const AnimatedButtonData& data);

}  // namespace vbx::anibuton
