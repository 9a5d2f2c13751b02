// Identifiers of the demo's own resources.
#ifndef BRXTREE_DEMO_RESOURCE_H
#define BRXTREE_DEMO_RESOURCE_H

#define IDD_TREE_OPTIONS      100
#define IDC_OPTIONS_TREE      101
#define IDC_OPTIONS_HINT      102

#endif
