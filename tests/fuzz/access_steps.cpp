// Steps of an assistive-technology client: the control's accessibility
// object got through the system's library, as a screen reader gets it,
// its answers checked against the control's messages, and its actions
// (accSelect, accDoDefaultAction) taken with any child id and flags under
// the hostile parent, which may change or destroy the control inside the
// notifications they send.
#include "message_generator.h"

#include "frame/memory.h"
#include "support/access_client.h"

namespace {

long clientCalls = 0;

const LONG SELECT_FLAGS[] = {SELFLAG_NONE,           SELFLAG_TAKEFOCUS,       SELFLAG_TAKESELECTION,
                             SELFLAG_EXTENDSELECTION, SELFLAG_ADDSELECTION,   SELFLAG_REMOVESELECTION};

// Ids a client may pass: the control, items, and ids that name nothing.
LONG anyChild(FuzzRandom &rng, int count)
{
    switch (rng.below(6)) {
    case 0: return CHILDID_SELF;
    case 1: return count + 1 + (LONG)rng.below(3);
    case 2: return rng.oneOf<LONG>({-1, -4, INT_MIN});
    default: return count > 0 ? 1 + (LONG)rng.below((uint32_t)count) : CHILDID_SELF;
    }
}

LONG anyFlags(FuzzRandom &rng)
{
    LONG flags = 0;
    for (int n = rng.between(0, 2); n >= 0; --n)
        flags |= rng.pick(SELECT_FLAGS);
    return rng.percent(5) ? (LONG)rng.next() : flags;
}

}  // namespace

long fuzzAccessClientCalls()
{
    return clientCalls;
}

FuzzStep MessageGenerator::accessClient(HWND tree)
{
    int count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
    auto problem = std::make_shared<std::string>();
    FuzzStep step;
    step.keep.push_back(problem);
    bool acts = rng.percent(40);
    unsigned seed = (unsigned)rng.next();
    int calls = rng.between(1, 24);
    LONG id = anyChild(rng, count);
    LONG flags = anyFlags(rng);
    bool select = rng.percent(75);
    step.noAllocationFailures = !acts;
    if (!acts)
        step.description = "accessibility client: " + std::to_string(calls) + " checked calls, seed " + std::to_string(seed);
    else if (select)
        step.description = "accessibility client: accSelect(" + std::to_string(flags) + ", " + std::to_string(id) + ")";
    else
        step.description = "accessibility client: accDoDefaultAction(" + std::to_string(id) + ")";

    step.run = [=]() -> LRESULT {
        bool failureArmed = memoryFailurePending();
        ComRef<IAccessible> object = clientObjectOf(tree);
        bool failed = failureArmed && !memoryFailurePending();
        if (!object) {
            if (!failed)
                *problem = "AccessibleObjectFromWindow gave no object";
            return 0;
        }
        // Without memory for its object the control answers nothing and the
        // system's standard client object stands in.
        if (roleOf(object.get(), CHILDID_SELF) != ROLE_SYSTEM_OUTLINE) {
            if (!failed)
                *problem = "the client object is not the control's";
            return 0;
        }
        HRESULT result = S_OK;
        clientCalls += acts ? 1 : calls;
        if (!acts)
            *problem = exerciseAccessible(object.get(), tree, seed, calls, false);
        else if (select)
            result = object->accSelect(flags, childVariant(id));
        else
            result = object->accDoDefaultAction(childVariant(id));
        // The parent may have destroyed the control inside a notification:
        // the object that a client still holds must then answer nothing.
        if (problem->empty() && !IsWindow(tree))
            *problem = exerciseAccessible(object.get(), nullptr, seed, 2);
        return (LRESULT)result;
    };
    step.verify = [problem](LRESULT, bool) { return *problem; };
    step.verifyGone = [problem]() { return *problem; };
    return step;
}
