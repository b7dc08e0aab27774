#pragma once

namespace tessaro {

/// How the stand-in for ad mediation behaves.
enum class AdsMode {
  Ok,      ///< Ads load and show.
  None,    ///< No ad loads.
  Broken,  ///< Ads load, but fail to display.
};

}  // namespace tessaro
