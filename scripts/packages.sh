# shellcheck shell=bash
# Sourced by the other scripts.

# Installs those of the named Debian packages that are missing, or names them and exits.
require_packages() {
  local package missing=()
  for package in "$@"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")

  echo "Installing Debian packages: ${missing[*]}" >&2
  # One unreachable source fails the update, yet the install may still succeed.
  "${apt[@]}" update >&2 || true
  if ! "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2; then
    echo "Could not install these Debian packages: ${missing[*]}" >&2
    exit 1
  fi
}
