// Scroll bars whose handle stands out from the track.
#pragma once

class QAbstractScrollArea;

namespace zelvora {

// The plain style draws a scroll bar's handle lighter than its track, so a long handle at the
// top reads as empty track and the track below it as a handle at the bottom. The area's bars
// get a handle darker than the track, as a user expects.
void MarkScrollBarHandles(QAbstractScrollArea* area);

}  // namespace zelvora
