#pragma once

namespace gpuEX::core {

// The contract of the GPU layer's root object: initializeDownload() once, before the first downloaded file;
// start() once, when scene "common" has loaded.
class IGpuMain {
public:
    virtual ~IGpuMain() = default;
    virtual void initializeDownload() = 0;
    virtual void start() = 0;
};

}  // namespace gpuEX::core
