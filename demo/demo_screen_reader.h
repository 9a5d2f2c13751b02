// What a screen reader reads from the demo's trees, through the control's
// accessibility object as assistive technology reads it, and a folder
// opened and closed again with its default action. Returns the number of
// steps that did not have their effect.
#ifndef BRXTREE_DEMO_SCREEN_READER_H
#define BRXTREE_DEMO_SCREEN_READER_H

int printScreenReaderView();

#endif
