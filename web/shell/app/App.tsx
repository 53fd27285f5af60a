// Placeholder main module until the application component lands.
export default function App() {
  return <main id="application">Oravelis</main>;
}
