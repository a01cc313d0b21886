#pragma once

// Whole forms for small devices, without scripts, styles or tables. Each serves exactly one prompt, and answers any
// other number with a null text.

#include "prompts/prompt_info_renderer_impl.h"

namespace folvane {

class CSimpleCHtmlDatabaseLogonRenderer
    : public IPromptInfoRendererImpl<ISimpleCHtmlDatabaseLogonRenderer, IDatabaseLogonPromptInfo> {
public:
    FOLVANE_PROPERTY(PostbackURL, BSTR, m_postbackUrl)

private:
    Bstr BuildForm(IDatabaseLogonPromptInfo& connections) const override;

    Bstr m_postbackUrl;
};

class CSimpleCHtmlParameterFieldsRenderer
    : public IPromptInfoRendererImpl<ISimpleCHtmlParameterFieldsRenderer, IParameterPromptInfo> {
public:
    FOLVANE_PROPERTY(PostbackURL, BSTR, m_postbackUrl)

private:
    Bstr BuildForm(IParameterPromptInfo& parameters) const override;

    Bstr m_postbackUrl;
};

} // namespace folvane
