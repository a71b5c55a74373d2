// SPDX-License-Identifier: GPL-3.0-or-later
// The heat balance on any entries and settings: mostly spread over the ranges a designer might
// type, and at a flag's word the raw bits of singles and whole numbers (NaN, infinities,
// subnormals, negatives, zero spans): every design ends, and one not refused meets its voltage
// and emission, lies within 1800–3200 K and holds finite figures; a point in service is refused
// or lies within its span.

#include "calculation/heat_balance.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  template <typename T>
  T Next() {
    T value{};
    std::uint8_t raw[sizeof(T)] = {};
    for (std::size_t i = 0; i < sizeof(T) && used_ < size_; ++i) {
      raw[i] = data_[used_++];
    }
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

bool Finite(double value) {
  return std::isfinite(value);
}

void CheckDesign(const dravelin::BalanceDesign& design, const dravelin::CathodeInputs& inputs,
                 bool voltageGiven) {
  using namespace dravelin;
  if (design.refusal != BalanceRefusal::None) {
    return;
  }
  Check(design.Temp >= kCoolestOnBalance && design.Temp <= kHottestOnBalance);
  Check(Finite(design.d) && design.d > 0 && Finite(design.Lk) && design.Lk > 0);
  Check(Finite(design.I) && design.I > 0 && Finite(design.P) && Finite(design.Ier));
  Check(Finite(design.Ls) && Finite(design.dVend) && Finite(design.Lcend));
  Check(design.lifetimeKnown ? !std::isnan(design.lifetime) : std::isnan(design.lifetime));
  if (voltageGiven) {
    Check(std::abs(design.U / inputs.U - 1) < 1e-6);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dravelin;
  Bytes bytes(data, size);
  const std::uint8_t flags = bytes.Next<std::uint8_t>();
  // A 16-bit fraction spread evenly in the logarithm between two bounds, or the raw bits.
  const auto spread = [&](double low, double high) {
    if (flags & 0x80) {
      return bytes.Next<float>();
    }
    const double fraction = bytes.Next<std::uint16_t>() / 65535.0;
    return static_cast<float>(low * std::pow(high / low, fraction));
  };
  const float Ie = spread(1e-3, 1e5);
  const float T = spread(1, 1e8);
  const float U = spread(0.1, 1000);
  const CathodeInputs inputs{Ie, T, U};
  BalanceSettings settings;
  settings.supportKelvin = spread(250, 3300);
  settings.material = flags & 1 ? FilamentMaterial::Thoriated : FilamentMaterial::Tungsten;
  if (flags & 0x40) {
    settings.spans = bytes.Next<std::int16_t>();
    settings.strands = bytes.Next<std::int16_t>();
  } else {
    settings.spans = 1 + bytes.Next<std::uint8_t>() % 8;
    settings.strands = 1 + bytes.Next<std::uint8_t>() % 8;
  }
  if (flags & 2) {
    settings.hottestKelvin = 1700 + bytes.Next<std::uint16_t>() % 1600;
  }
  const float wire = spread(1e-4, 10);
  const BalanceDesign design = DesignOnBalance(inputs, settings);
  CheckDesign(design, inputs, true);
  if (design.refusal == BalanceRefusal::None) {
    Check(std::abs(design.Ier / inputs.Ie - 1) < 1e-6);
    const std::vector<double> ratios{0.9, 1.0, 1.1};
    for (const ServiceRow& row :
         BalanceServiceRows(FilamentOf(design), HeatingQuantity::Voltage, design.U, ratios)) {
      Check(row.point.refusal != ServiceRefusal::None ||
            (row.point.Temp >= kCoolestOnBalance - 1e-6 &&
             row.point.Temp <= kHottestOnBalance + 1e-6 && Finite(row.point.Ier)));
    }
  }
  if (flags & 4) {
    CheckDesign(DesignOnBalanceWire(wire, inputs, settings), inputs, true);
    CheckDesign(SolveBalanceWire(wire, inputs.Ie, inputs.T, settings), inputs, false);
  }
  return 0;
}
