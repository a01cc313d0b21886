/*
 * Gives prompt form renderers their shared COM side: it stores the host's settings, takes the
 * engine object in `Render` and hands it, as the `Description` type, to the `BuildForm` of the
 * derived class. The derived class reads the settings through `Properties`. They are read while a
 * form is being built, so the host has to set them before it calls `Render`.
 */
#pragma once

#include "com/connection_point.h"
#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"
#include "com/render_scope.h"
#include "prompts/prompt_properties.h"

#include <engine.h>

namespace folvane {

/// Implements the `IPromptInfoRenderer` members of `Interface`, for a form made from the engine's `Description`.
template <class Interface, class Description>
class IPromptInfoRendererImpl : public Dual<Interface>,
                                public SupportsErrorInfo<Interface>,
                                public ConnectionPointContainer {
public:
    using InterfaceMap = Interfaces<Interface, IPromptInfoRenderer, ISupportErrorInfo, IConnectionPointContainer>;

    // Turns the engine object into markup in two steps, a query for `Description` and then
    // `BuildForm`. The method is `noexcept`, so an exception that got past the two wrappers would
    // end the process; code that can throw therefore belongs inside the inner lambda.
    HRESULT Render(IUnknown* promptInfo, BSTR* markup) noexcept override
    {
        // Tested up front because the inner lambda calls through this pointer without looking at
        // it again.
        if (!promptInfo)
            return E_POINTER;
        return GuardRender(static_cast<Interface*>(this), [&] {
            // The product's locale goes in here, not the content's, because it serves the error
            // texts; the form's own texts come from `PromptProperties::Text`, which uses
            // `contentLCID`.
            return ComputeOut(m_properties.productLCID, markup, [&] {
                ComPtr<Description> description;
                CheckHResult(promptInfo->QueryInterface(__uuidof(Description), description.PutVoid()));
                // A query that reports success but leaves the pointer null would pass the check
                // above. It is turned into an error here because `BuildForm` takes a reference.
                if (!description)
                    ThrowHResult(E_NOINTERFACE);
                return BuildForm(*description);
            });
        });
    }

    // Each of these is backed by a field of `m_properties`, so a changed value shows in the next
    // form that is built. `ResourcePrefix` is written out below because it has just a setter here.
    FOLVANE_PROPERTY(CommandPrefix, BSTR, m_properties.commandPrefix)
    FOLVANE_PROPERTY(CommandSuffix, BSTR, m_properties.commandSuffix)
    FOLVANE_PROPERTY(ControlName, BSTR, m_properties.controlName)
    FOLVANE_PROPERTY(EventArgument, BSTR, m_properties.eventArgument)
    FOLVANE_PROPERTY(ProductLCID, long, m_properties.productLCID)
    FOLVANE_PROPERTY(ContentLCID, long, m_properties.contentLCID)

    HRESULT put_ResourcePrefix(BSTR prefix) noexcept override { return Store(m_properties.resourcePrefix, prefix); }

protected:
    // Names one field only, so the others keep the defaults of `PromptProperties`: empty strings,
    // the user's default locale twice and the standard resource prefix.
    explicit IPromptInfoRendererImpl(Bstr eventArgument = {}) : m_properties{.eventArgument = std::move(eventArgument)}
    {
    }

    const PromptProperties& Properties() const noexcept { return m_properties; }

private:
    // Called from `Render` inside its wrappers, so an override may throw to report a failure. The
    // description is kept alive by a pointer local to that call, so an override must not hold on
    // to the reference after it returns.
    virtual Bstr BuildForm(Description& description) const = 0;

    PromptProperties m_properties;
};

} // namespace folvane
