#include "gpuEX/core/download/AssetDownloadProxy.h"

#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/utils/XmlText.h"
#include "runtime/basic/Basic.h"
#include "runtime/basic/events/NativeAlertEvent.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/core/Trace.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/fs/File.h"
#include "platform/fs/FileStream.h"
#include "platform/fs/SafePath.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLStream.h"
#include "platform/system/NativeApplication.h"

#include <algorithm>
#include <cctype>

namespace gpuEX::core::download {

using platform::core::Function;
using runtime::basic::events::NativeAlertEvent;

namespace {

bool isHttp(const std::string& url)
{
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

}  // namespace

AssetDownloadProxy::AssetDownloadProxy(std::string serverURL, runtime::net::XmlElement file,
                                       std::filesystem::path storage)
    : m_serverURL(std::move(serverURL)), m_file(std::move(file)), m_storage(std::move(storage))
{
}

AssetDownloadProxy::~AssetDownloadProxy()
{
    if (m_stream) {
        m_stream->close();
    }
}

double AssetDownloadProxy::byte() const
{
    double value = utils::XmlText::number(m_file, "byte");
    return value >= 0 ? value : 0;
}

std::string AssetDownloadProxy::url() const
{
    return m_file.attribute("url").value_or("");
}

std::filesystem::path AssetDownloadProxy::target() const
{
    std::string folder = m_file.attribute("path").value_or("");
    if (!folder.empty() && folder.back() != '/') {
        folder += "/";
    }
    return platform::fs::SafePath::join(m_storage, folder + m_file.attribute("name").value_or(""));
}

void AssetDownloadProxy::start()
{
    stopStream();
    stopWrite();
    std::string address = m_serverURL + url();
    if (!isHttp(address)) {
        failed("The asset server address " + platform::net::displayURL(address) + " is no http or https URL");
        return;
    }
    auto self = this->self<AssetDownloadProxy>();
    m_stream = platform::core::make<platform::net::URLStream>();
    m_stream->addEventListener(platform::events::ProgressEvent::PROGRESS, Function::of(self, &AssetDownloadProxy::onProgress));
    m_stream->addEventListener("complete", Function::of(self, &AssetDownloadProxy::onStreamComplete));
    m_stream->addEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onStreamError));
    m_stream->load(platform::net::URLRequest(address));
}

void AssetDownloadProxy::onProgress(platform::events::Event& /*event*/)
{
    auto notice = platform::core::make<AssetDownloadEvent>(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD);
    notice->bytesLoaded(m_stream ? m_stream->bytesLoaded() : 0);
    dispatchEvent(notice);
}

void AssetDownloadProxy::onStreamComplete(platform::events::Event& /*event*/)
{
    auto bytes = m_stream->readBytes();
    stopStream();
    writeFile(bytes);
}

void AssetDownloadProxy::writeFile(const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::path path;
    try {
        path = target();
    } catch (const platform::core::Error& error) {
        failed(error.message());
        return;
    }
    auto self = this->self<AssetDownloadProxy>();
    m_write = platform::core::make<platform::fs::FileStream>();
    m_write->addEventListener("close", Function::of(self, &AssetDownloadProxy::onWriteClosed));
    m_write->addEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onWriteError));
    try {
        m_write->openAsync(platform::core::make<platform::fs::File>(path), "write");
        m_write->writeBytes(bytes);
        m_write->close();
    } catch (const platform::core::Error& error) {
        stopWrite();
        failed(error.message());
    }
}

void AssetDownloadProxy::onWriteClosed(platform::events::Event& /*event*/)
{
    stopWrite();
    dispatchEvent(platform::core::make<AssetDownloadEvent>(AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD));
}

void AssetDownloadProxy::onWriteError(platform::events::Event& event)
{
    auto* error = dynamic_cast<platform::events::IOErrorEvent*>(&event);
    stopWrite();
    failed(error ? error->text() : event.type());
}

void AssetDownloadProxy::onStreamError(platform::events::Event& event)
{
    auto* error = dynamic_cast<platform::events::IOErrorEvent*>(&event);
    stopStream();
    failed(error ? error->text() : event.type());
}

void AssetDownloadProxy::failed(const std::string& reason)
{
    platform::core::trace("커넥션 실패");
    platform::core::trace(reason);
    if (m_waitingForAlert) {
        return;
    }
    m_waitingForAlert = true;
    const auto& basic = runtime::basic::Basic::to();
    basic->addEventListener(NativeAlertEvent::CLOSED, Function::of(self<AssetDownloadProxy>(), &AssetDownloadProxy::onAlertClosed));
    basic->showAlert("Alert", "Network connection failed\nTry agin?", {"Yes", "No"});
}

void AssetDownloadProxy::onAlertClosed(platform::events::Event& event)
{
    stopAlert();
    auto* closed = dynamic_cast<NativeAlertEvent*>(&event);
    if (closed && closed->buttonIndex() == 0) {
        start();
        return;
    }
    platform::system::NativeApplication::nativeApplication()->exit();
}

void AssetDownloadProxy::stopStream()
{
    if (!m_stream) {
        return;
    }
    auto self = this->self<AssetDownloadProxy>();
    m_stream->removeEventListener(platform::events::ProgressEvent::PROGRESS, Function::of(self, &AssetDownloadProxy::onProgress));
    m_stream->removeEventListener("complete", Function::of(self, &AssetDownloadProxy::onStreamComplete));
    m_stream->removeEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onStreamError));
    m_stream->close();
    m_stream.reset();
}

void AssetDownloadProxy::stopWrite()
{
    if (!m_write) {
        return;
    }
    auto self = this->self<AssetDownloadProxy>();
    m_write->removeEventListener("close", Function::of(self, &AssetDownloadProxy::onWriteClosed));
    m_write->removeEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onWriteError));
    m_write.reset();
}

void AssetDownloadProxy::stopAlert()
{
    if (!m_waitingForAlert) {
        return;
    }
    m_waitingForAlert = false;
    runtime::basic::Basic::to()->removeEventListener(NativeAlertEvent::CLOSED,
                                                     Function::of(self<AssetDownloadProxy>(), &AssetDownloadProxy::onAlertClosed));
}

void AssetDownloadProxy::dispose()
{
    stopStream();
    stopWrite();
    stopAlert();
}

}  // namespace gpuEX::core::download
