// The client side of a tree control's accessibility object, as assistive
// technology sees it: the object got through the system's accessibility
// library, its answers in plain types, and a driver that calls every
// method with random or chosen arguments and checks each answer against
// the control's own messages. Programs that use these link oleacc,
// ole32, oleaut32 and uuid.
#ifndef BRXTREE_TEST_ACCESS_CLIENT_H
#define BRXTREE_TEST_ACCESS_CLIENT_H

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <string>

// A counted reference to a COM object.
template <typename T>
class ComRef {
public:
    ComRef() = default;
    explicit ComRef(T *adopted) : object(adopted) {}
    ComRef(ComRef &&other) : object(other.object) { other.object = nullptr; }
    ComRef &operator=(ComRef &&other)
    {
        if (this != &other) {
            reset(other.object);
            other.object = nullptr;
        }
        return *this;
    }
    ComRef(const ComRef &) = delete;
    ComRef &operator=(const ComRef &) = delete;
    ~ComRef() { reset(); }
    void reset(T *adopted = nullptr)
    {
        if (object)
            object->Release();
        object = adopted;
    }
    T *get() const { return object; }
    T *operator->() const { return object; }
    T **out()
    {
        reset();
        return &object;
    }
    explicit operator bool() const { return object != nullptr; }

private:
    T *object = nullptr;
};

// The client object of a window (AccessibleObjectFromWindow, OBJID_CLIENT).
ComRef<IAccessible> clientObjectOf(HWND hwnd);

VARIANT childVariant(LONG id);

// UTF-16 text as UTF-8.
std::string utf8Of(const WCHAR *chars, int length);

// A BSTR as UTF-8; "<null>" for a null string. Frees the BSTR.
std::string takeString(BSTR text);

// Text properties as UTF-8, with the method's result in *result.
std::string nameOf(IAccessible *object, LONG id, HRESULT *result = nullptr);
std::string descriptionOf(IAccessible *object, LONG id, HRESULT *result = nullptr);
std::string valueOf(IAccessible *object, LONG id, HRESULT *result = nullptr);

// VT_I4 answers; -1 when the answer was not a VT_I4.
LONG roleOf(IAccessible *object, LONG id);
LONG stateOf(IAccessible *object, LONG id);

// accLocation as a screen rectangle.
RECT locationOf(IAccessible *object, LONG id, HRESULT *result = nullptr);

// An ANSI text of the control as the server must give it, in UTF-8.
std::string ansiAsUtf8(const std::string &ansi);

// Calls methods of the object at random (calls of them, from seed) and
// checks every answer against the control's messages: counts, texts,
// levels, states, locations, hit tests, navigation, focus, selection,
// the enumerators, and the effect of accSelect and accDoDefaultAction
// (unless mutate is false). The effect of an action is checked only when
// the item count stayed the same; with a parent that moves the caret or
// the selection on the notifications, pass mutate false. Pass a null tree
// once the control is destroyed: every method must then answer
// RPC_E_DISCONNECTED. Returns the first disagreement, or an empty string.
// Runs on the control's thread, with COM initialised.
std::string exerciseAccessible(IAccessible *object, HWND tree, unsigned seed, int calls, bool mutate = true);

#endif
