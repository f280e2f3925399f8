#pragma once

namespace duovex::consent {

class ConsentState;

// Whether this build's ad networks differ from those the player gave their GDPR answer for. The
// lists are compared once for each version of the app.
bool IsAdNetworksChanged(ConsentState& state);

// Remembers this build's networks as the ones answered for.
void SetLastReadAdNetworks(ConsentState& state);

}  // namespace duovex::consent
