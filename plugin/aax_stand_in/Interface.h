#pragma once

#include <cstddef>
#include <cstdint>

/** A stand-in for the AAX module, built when the AAX SDK is not at hand. NO AAX HOST CAN LOAD IT.

    Its exports have the names of an AAX module's, but every type and signature here is our own. It takes the shared
    code through the life that the real wrapper gives it, so that the tests can hold a second module against the VST3
    one. Nothing that one side allocates is freed by the other.
*/
namespace trevantix::aax_stand_in
{

struct Description
{
    const char* effectId;
    const char* effectName;
    const char* manufacturerName;
    const char* packageNames[2];
    std::uint32_t packageVersion, category, manufacturerId, productId;
};

/** One channel layout that the effect supports. */
struct Component
{
    int numInputs, numOutputs;
    std::int32_t nativeId, audioSuiteId;
};

/** The parameter that the wrapper adds to the processor's. It is the host's to save. */
inline constexpr auto bypassId = "bypass";

/** One inserted effect. */
class Effect
{
public:
    using StateReceiver = void (*) (void* context, const void* data, std::size_t size);

    virtual void prepare (double sampleRate, int maximumBlockSize) = 0;
    virtual void process (float* const* channels, int numSamples) = 0;
    virtual int getLatencySamples() const = 0;

    /** False if there is no such parameter. */
    virtual bool setParameter (const char* id, float normalisedValue) = 0;

    virtual void saveState (StateReceiver, void* context) = 0;
    virtual void restoreState (const void* data, int size) = 0;

    /** Deletes the effect. */
    virtual void release() = 0;

protected:
    ~Effect() = default;
};

/** Takes either ID of a component, and returns null for any other. */
using Factory = Effect* (*) (std::int32_t componentId);

#ifdef Trevantix_AAX_stand_in_EXPORTS
#define TREVANTIX_STAND_IN_EXPORT extern "C" __declspec(dllexport)
#else
#define TREVANTIX_STAND_IN_EXPORT extern "C"
#endif

// In the order in which a host calls them, all on its message thread.

/** Always 0: there is no SDK in this module. */
TREVANTIX_STAND_IN_EXPORT std::uint32_t ACFGetSDKVersion();
TREVANTIX_STAND_IN_EXPORT void ACFStartup();

/** Finds the components by asking a processor that is constructed for the purpose and never plays. */
TREVANTIX_STAND_IN_EXPORT void ACFRegisterPlugin (Description&);

/** False if there is no component with that index. */
TREVANTIX_STAND_IN_EXPORT bool ACFRegisterComponent (int index, Component&);
TREVANTIX_STAND_IN_EXPORT Factory ACFGetClassFactory();

/** True once every effect has been released. */
TREVANTIX_STAND_IN_EXPORT bool ACFCanUnloadNow();
TREVANTIX_STAND_IN_EXPORT void ACFShutdown();

} // namespace trevantix::aax_stand_in
