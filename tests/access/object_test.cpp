// Getting the control's object, its children through the system's client
// functions and its own enumerator, and its life: a client may hold it
// after the control is gone, or call it from the wrong thread.
#include "access/access_fixture.h"

#include "frame/memory.h"

namespace {

class ObjectTest : public AccessTest {};

IUnknown *identityOf(IUnknown *object)
{
    IUnknown *identity = nullptr;
    object->QueryInterface(__uuidof(IUnknown), (void **)&identity);
    identity->Release();
    return identity;
}

// The object is made on the first request for the client area and is the
// same for every later one; other object ids get the system's answer.
TEST_F(ObjectTest, OneObjectForTheClientAreaMadeOnFirstRequest)
{
    create();
    build({0, 1});
    EXPECT_EQ(record()->access.object, nullptr);
    ComRef<IAccessible> first = clientObjectOf(tree);
    ASSERT_TRUE(first);
    EXPECT_NE(record()->access.object, nullptr);
    ComRef<IAccessible> second = clientObjectOf(tree);
    ASSERT_TRUE(second);
    EXPECT_EQ(identityOf(first.get()), identityOf(second.get()));
    EXPECT_EQ(roleOf(first.get(), CHILDID_SELF), ROLE_SYSTEM_OUTLINE);

    IAccessible *window = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(tree, (DWORD)OBJID_WINDOW, __uuidof(IAccessible), (void **)&window), S_OK);
    // The system's window object of the control, not the control's own.
    HWND windowOfObject = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(window, &windowOfObject), S_OK);
    EXPECT_EQ(windowOfObject, tree);
    EXPECT_NE(identityOf(window), identityOf(first.get()));
    window->Release();
    EXPECT_EQ(send(WM_GETOBJECT, 0, (LPARAM)(DWORD)OBJID_VSCROLL),
              DefWindowProcA(tree, WM_GETOBJECT, 0, (LPARAM)(DWORD)OBJID_VSCROLL));
}

TEST_F(ObjectTest, ChildrenAreTheItemIdsInOrder)
{
    create();
    build({0, 1, 1, 0, 1});
    send(BRXM_EXPAND, 3, BRXEXPAND_PARAM(0, 0));  // hidden items are children too

    VARIANT children[8];
    LONG got = 0;
    EXPECT_EQ(AccessibleChildren(object(), 0, 8, children, &got), S_FALSE);
    ASSERT_EQ(got, 5);
    for (LONG k = 0; k < got; ++k) {
        EXPECT_EQ(children[k].vt, VT_I4);
        EXPECT_EQ(children[k].lVal, k + 1);
    }
    ASSERT_EQ(AccessibleChildren(object(), 2, 2, children, &got), S_OK);
    ASSERT_EQ(got, 2);
    EXPECT_EQ(children[0].lVal, 3);
    EXPECT_EQ(children[1].lVal, 4);

    ComRef<IEnumVARIANT> items;
    ASSERT_EQ(object()->QueryInterface(__uuidof(IEnumVARIANT), (void **)items.out()), S_OK);
    EXPECT_EQ(identityOf(items.get()), identityOf(object()));
    items->Reset();
    EXPECT_EQ(items->Skip(4), S_OK);
    ComRef<IEnumVARIANT> clone;
    ASSERT_EQ(items->Clone(clone.out()), S_OK);
    ULONG fetched = 0;
    EXPECT_EQ(items->Next(3, children, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(children[0].lVal, 5);
    EXPECT_EQ(items->Skip(1), S_FALSE);
    EXPECT_EQ(clone->Next(1, children, nullptr), S_OK) << "the clone starts where the original stood";
    EXPECT_EQ(children[0].lVal, 5);
    EXPECT_EQ(clone->Next(2, children, nullptr), E_POINTER) << "more than one id needs a count";
}

TEST_F(ObjectTest, DispatchOffersNoTypeInformation)
{
    create();
    UINT count = 7;
    EXPECT_EQ(object()->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    ITypeInfo *info = (ITypeInfo *)1;
    EXPECT_EQ(object()->GetTypeInfo(0, 0, &info), E_NOTIMPL);
    EXPECT_EQ(info, nullptr);
    ComRef<IDispatch> dispatch;
    ASSERT_EQ(object()->QueryInterface(__uuidof(IDispatch), (void **)dispatch.out()), S_OK);
    EXPECT_EQ(identityOf(dispatch.get()), identityOf(object()));
    IUnknown *other = nullptr;
    EXPECT_EQ(object()->QueryInterface(__uuidof(IOleWindow), (void **)&other), E_NOINTERFACE);
}

// A client that keeps the object after the control is destroyed gets
// RPC_E_DISCONNECTED from every method, and its release frees the object.
TEST_F(ObjectTest, ClientThatOutlivesTheControl)
{
    long live = memoryLiveBlocks();
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 1, 2});
    ComRef<IAccessible> held = clientObjectOf(tree);
    ASSERT_TRUE(held);
    ComRef<IEnumVARIANT> enumerator;
    ASSERT_EQ(held->QueryInterface(__uuidof(IEnumVARIANT), (void **)enumerator.out()), S_OK);
    DestroyWindow(tree);
    tree = nullptr;
    EXPECT_EQ(exerciseAccessible(held.get(), nullptr, 1, 3), "");
    ULONG fetched = 0;
    VARIANT v;
    EXPECT_EQ(enumerator->Next(1, &v, &fetched), RPC_E_DISCONNECTED);
    enumerator.reset();
    held.reset();
    accessible.reset();
    EXPECT_EQ(memoryLiveBlocks(), live);
}

// The parent destroys the control while it handles a notification that a
// client's call caused: the call ends without touching freed memory, and
// the object is disconnected from then on.
TEST_F(ObjectTest, ControlDestroyedDuringAClientCall)
{
    long live = memoryLiveBlocks();
    create();
    build({0, 0, 0});
    ComRef<IAccessible> held = clientObjectOf(tree);
    ASSERT_TRUE(held);
    HWND doomed = tree;
    parent.onNotification = [doomed](const Notification &n) {
        if (n.code == BRXN_CARETCHANGE)
            DestroyWindow(doomed);
    };
    EXPECT_EQ(held->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, childVariant(3)), S_OK);
    EXPECT_FALSE(IsWindow(doomed));
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_SETFOCUS, BRXN_CARETCHANGE, BRXN_KILLFOCUS}));
    LONG count = 0;
    EXPECT_EQ(held->get_accChildCount(&count), RPC_E_DISCONNECTED);
    parent.onNotification = nullptr;
    tree = nullptr;
    held.reset();
    accessible.reset();
    EXPECT_EQ(memoryLiveBlocks(), live);
}

struct ThreadCall {
    IAccessible *object;
    HRESULT result;
};

DWORD WINAPI countFromOtherThread(void *argument)
{
    ThreadCall *call = (ThreadCall *)argument;
    LONG count = 0;
    call->result = call->object->get_accChildCount(&count);
    return 0;
}

// The control's state belongs to its window's thread.
TEST_F(ObjectTest, CallsFromAnotherThreadAreRefused)
{
    create();
    build({0});
    ThreadCall call = {object(), S_OK};
    HANDLE thread = CreateThread(nullptr, 0, countFromOtherThread, &call, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(call.result, RPC_E_WRONG_THREAD);
}

// Out of memory: no object is made (the client gets the system's default
// answer) and the next request makes it; a text that cannot be built
// fails with E_OUTOFMEMORY and leaves nothing behind.
TEST_F(ObjectTest, OutOfMemoryLeavesNothingBehind)
{
    create();
    useColumns();
    add("item");
    setCell(0, 1, "12 KB");
    setCell(0, 2, "draft");
    memoryFailAllocation(1);
    SendMessageA(tree, WM_GETOBJECT, 0, (LPARAM)(DWORD)OBJID_CLIENT);
    memoryFailAllocation(0);
    EXPECT_EQ(record()->access.object, nullptr);
    ASSERT_EQ(roleOf(object(), CHILDID_SELF), ROLE_SYSTEM_OUTLINE);

    for (long k = 1; k <= 4; ++k) {
        long live = memoryLiveBlocks();
        HRESULT result = S_OK;
        memoryFailAllocation(k);
        std::string got = descriptionOf(object(), 1, &result);
        memoryFailAllocation(0);
        EXPECT_EQ(memoryLiveBlocks(), live) << "failing allocation " << k;
        if (result == S_OK) {
            EXPECT_EQ(got, "Size: 12 KB, draft");
            break;
        }
        EXPECT_EQ(result, E_OUTOFMEMORY) << "failing allocation " << k;
        EXPECT_EQ(got, "<null>");
    }
}

}  // namespace
