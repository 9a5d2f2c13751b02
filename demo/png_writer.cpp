/*
 * Writes a block of 32-bit pixels to a PNG file through the Windows Imaging Component. writePng
 * checks its arguments, converts the path to UTF-16 and prepares COM on the calling thread, then
 * encode links stream, encoder and frame and sends the pixels through them. encode releases its
 * COM objects as it returns, so the file is closed before writePng deletes it after a failure.
 */
#include "png_writer.h"

#include <windows.h>
#include <wincodec.h>

#include <vector>

namespace {

// Releases the interface it holds when it goes out of scope.
template <typename Interface>
struct Held {
    Interface *pointer = nullptr;
    ~Held()
    {
        if (pointer)
            pointer->Release();
    }
    Interface *operator->() const { return pointer; }
    Interface **out() { return &pointer; }
    void **outVoid() { return (void **)&pointer; }
};

std::wstring widePath(const std::string &path)
{
    // The length of -1 makes the count include the terminating null: "a.png" gives 6. An empty
    // path gives 1 and becomes an empty string, which writePng rejects.
    int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::vector<wchar_t> wide(length);
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), length);
    return std::wstring(wide.data());
}

// The encoder converts the pixels to the format its frame settles on,
// 24-bit BGR, which a PNG file holds as 8-bit RGB.
bool encode(const std::wstring &path, int width, int height, const void *pixels)
{
    Held<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.outVoid())))
        return false;
    const UINT stride = (UINT)width * 4;
    Held<IWICBitmap> image;
    if (FAILED(factory->CreateBitmapFromMemory((UINT)width, (UINT)height, GUID_WICPixelFormat32bppBGR, stride,
                                               stride * (UINT)height, (BYTE *)pixels, image.out())))
        return false;
    Held<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)))
        return false;
    Held<IWICBitmapEncoder> encoder;
    if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
        FAILED(encoder->Initialize(stream.pointer, WICBitmapEncoderNoCache)))
        return false;
    Held<IWICBitmapFrameEncode> frame;
    Held<IPropertyBag2> options;
    if (FAILED(encoder->CreateNewFrame(frame.out(), options.out())) || FAILED(frame->Initialize(options.pointer)) ||
        FAILED(frame->SetSize((UINT)width, (UINT)height)))
        return false;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // SetPixelFormat overwrites format with the nearest one the encoder supports, so its success
    // alone does not mean 24-bit BGR was accepted.
    if (FAILED(frame->SetPixelFormat(&format)) || !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        return false;
    return SUCCEEDED(frame->WriteSource(image.pointer, nullptr)) && SUCCEEDED(frame->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

}  // namespace

bool writePng(const std::string &path, int width, int height, const void *pixels)
{
    if (!pixels || width <= 0 || height <= 0)
        return false;
    std::wstring wide = widePath(path);
    if (wide.empty())
        return false;
    // S_FALSE, for a thread already initialized, counts as success and needs its own
    // CoUninitialize. RPC_E_CHANGED_MODE means COM already runs here in another mode, so encoding
    // goes ahead without one.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool written = encode(wide, width, height, pixels);
    if (SUCCEEDED(com))
        CoUninitialize();
    if (!written)
        DeleteFileW(wide.c_str());
    return written;
}
