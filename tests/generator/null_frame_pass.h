// A frame pass for writer tests that draws no frame and writes no file.
#pragma once

#include "generator/image_builders.h"

class CNullFramePass final : public CFramePass
{
public:
    std::string Write(CRenderNode&) override { return {}; }
};
