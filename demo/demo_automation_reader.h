// What a UI Automation client reads from every tree of the demo, walking
// the control's provider through the system's client functions: each item
// must come with the name, parent, level and place in the set that the
// control's messages give, a tree with check boxes with the toggle states
// of BRXM_GETCHECK, and a table's cells with the column texts. The first
// items of two trees are printed as a screen reader says them.
// Returns the number of disagreements.
#ifndef BRXTREE_DEMO_AUTOMATION_READER_H
#define BRXTREE_DEMO_AUTOMATION_READER_H

int printAutomationView();

#endif
