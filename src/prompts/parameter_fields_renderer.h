#pragma once

#include "prompts/prompt_info_renderer_impl.h"

namespace folvane {

/// A block for each parameter that still needs a value, to be placed inside the host's form.
class CParameterFieldsRenderer : public IPromptInfoRendererImpl<IParameterFieldsRenderer, IParameterPromptInfo> {
public:
    CParameterFieldsRenderer() : IPromptInfoRendererImpl(Bstr(L"param")) {}

private:
    /// Every parameter adds to all three.
    struct Page {
        std::wstring body;
        std::wstring hiddenFields;
        std::wstring settingCalls;
    };

    Bstr BuildForm(IParameterPromptInfo& parameters) const override { return getParameters(parameters); }

    Bstr getParameters(IParameterPromptInfo& parameters) const;
    Bstr getParametersHTML(const Page& page) const;
    std::wstring PageHead() const;
    void AddParameter(IParameterField& field, long position, Page& page) const;
};

} // namespace folvane
