#pragma once

#include "host/hosting.h"

namespace folvane::sample {

/// The form of the host's that an HTML prompt needs around it. Its files are in assets/prompts.
inline std::wstring PromptForm(REFCLSID rendererClass, const ComPtr<IUnknown>& promptInfo)
{
    const auto renderer = Create<IPromptInfoRenderer>(rendererClass);
    Put(renderer, &IPromptInfoRenderer::put_ControlName, L"viewer");
    Put(renderer, &IPromptInfoRenderer::put_ResourcePrefix, L"prompts/");
    Put(renderer, &IPromptInfoRenderer::put_CommandPrefix, L"postPrompts('viewerTavirelForm', '");
    Put(renderer, &IPromptInfoRenderer::put_CommandSuffix, L"')");
    return L"<link rel=\"stylesheet\" href=\"prompts/prompts.css\">\n"
           L"<form id=\"viewerTavirelForm\" class=\"prompts\" method=\"post\">" +
           RenderPrompt(renderer, promptInfo) + L"</form>";
}

} // namespace folvane::sample
