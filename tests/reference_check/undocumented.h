/* A header with a message that the reference does not know: the
 * reference check must name it. */
#define BRXM_NOTDOCUMENTED (WM_USER + 200)
