// The call through a pure virtual function that a compiler reaches only
// through a bug (an object used while its base part is being built or
// torn down). The accessibility objects implement interfaces declared
// with pure virtual functions, and an unoptimised build keeps the
// interfaces' own tables, which name this function. The C++ runtime's
// version ends through its terminate handler, which brings the exception
// runtime and the thread library into the DLL, and with them imports that
// older Windows lacks; this one stops at the faulting call.
extern "C" void __cxa_pure_virtual()
{
    __builtin_trap();
}
