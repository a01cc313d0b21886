#pragma once

#include "prompts/prompt_info_renderer_impl.h"

namespace folvane {

/// The fields for a user id and a password for each connection, to be placed inside the host's form.
class CDatabaseLogonRenderer : public IPromptInfoRendererImpl<IDatabaseLogonRenderer, IDatabaseLogonPromptInfo> {
public:
    CDatabaseLogonRenderer() : IPromptInfoRendererImpl(Bstr(L"logon")) {}

private:
    Bstr BuildForm(IDatabaseLogonPromptInfo& connections) const override;
};

} // namespace folvane
