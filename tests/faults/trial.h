#pragma once

#include "faults/forms.h"
#include "support/image_files.h"
#include "support/support.h"

namespace folvane::test {

using RenderCall = std::function<void()>;

/// What a host finds after a render.
struct Outcome {
    HRESULT result = S_OK;
    bool hasErrorInfo = false;
    std::string errorDescription;
    /// In comparable form; none for a null BSTR.
    std::optional<std::string> markup;
    std::multiset<Bytes> files;
    /// The renderer's input properties and its writer's zoom.
    std::string settings;
    /// The top and bottom of each line and box, which is all that a render borrows from the engine.
    std::vector<long> drawingExtents;
};

/// Renders one content in one form again and again, each time with a new renderer and new engine objects.
class Trial {
public:
    Trial(const Form& form, const NamedContent& content);

    /// `guarded` is handed the call of `Render`, to make it while a fault is in force.
    Outcome Run(const std::function<void(const RenderCall&)>& guarded);

    /// The settings and extents before any render.
    const Outcome& Untouched() const { return m_untouched; }

private:
    struct Property {
        DISPID id;
        std::string name;
    };

    ComPtr<IDispatch> MakeRenderer() const;
    void FindInputProperties(IDispatch& renderer);
    void ReadState(IDispatch& renderer, IUnknown* content, Outcome& outcome) const;

    const Form& m_form;
    const NamedContent& m_content;
    TemporaryFolder m_folder;
    std::vector<Property> m_inputProperties;
    Outcome m_untouched;
    /// Looking into the folder takes longer than most renders.
    bool m_writesFiles = true;
};

} // namespace folvane::test
