#include "platform/USBNotifications.h"

namespace tamber {

USBNotifications::~USBNotifications()
{
    // A subclass has stopped the thread already; this only catches a thread that outlived it.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
    else if (thread_.joinable())
        thread_.detach();
}

bool USBNotifications::Init(Handler handler, void* context, uintptr_t /*reserved*/)
{
    context_ = context;
    handler_ = handler;
    initialised_ = true;
    return true;
}

bool USBNotifications::Start()
{
    std::lock_guard lock(threadLock_);
    if (running_)
        return true;
    if (thread_.joinable())
        thread_.join(); // a body that ended by itself
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this] {
        Run();
        running_ = false;
    });
    return true;
}

void USBNotifications::Stop()
{
    std::lock_guard lock(threadLock_);
    stop_ = true;
    Wake();
    if (!thread_.joinable())
        return;
    // The handler stopping its own notifier: the body leaves once the handler returns, and the
    // next Start or the destructor joins it.
    if (thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void USBNotifications::Notify(uint32_t kind, const char* path)
{
    if (stop_)
        return;
    if (Handler handler = handler_.load())
        handler(context_.load(), kind, path ? path : "");
}

} // namespace tamber
